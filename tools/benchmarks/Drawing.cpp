// Finished frames of the real game at 540x960, interface included, on whatever renderer the system gives without a
// display. The argument is the Quality: 2 is plain, 3 has smoothed edges.
#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/render/View.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace benchmarks {
namespace {

using namespace support;

// A point in the auto-player's game of one level, which is the same game every time.
struct Moment {
    int levelId = 0;
    int moves = 0;
    int triangles = 0;
};

int CountTriangles() {
    const View view = Graphics::current().ComposeMainView();
    int count = 0;
    for (const View::Item& item : view.visible()) count += item.mesh->triangleCount();
    for (const View::Item& item : view.shadowCasters()) count += item.mesh->triangleCount();
    return count;
}

void Begin(GameDriver& game, int levelId) {
    game.WaitForMenu();
    SkipToLevel(game.catalog(), levelId);
    game.StartLevel(levelId);
}

Moment FindBusiestMoment(std::initializer_list<int> levelIds) {
    constexpr int kMostMoves = 10000;
    Moment busiest;
    for (const int levelId : levelIds) {
        GameDriver game;
        Begin(game, levelId);
        AutoPlayer player(game);
        for (int moves = 0; moves < kMostMoves && !IsLevelOver(game); ++moves, player.Act()) {
            const int triangles = CountTriangles();
            if (triangles > busiest.triangles) busiest = {levelId, moves, triangles};
        }
    }
    return busiest;
}

void Draw(benchmark::State& state, const Moment& moment) {
    GameDriver game;
    Begin(game, moment.levelId);
    AutoPlayer player(game);
    for (int move = 0; move < moment.moves; ++move) player.Act();

    // The first frame compiles the shaders and uploads the meshes.
    const auto quality = static_cast<Quality>(state.range(0));
    game.renderer().DrawFrame(quality);
    for ([[maybe_unused]] const auto iteration : state) game.renderer().DrawFrame(quality);

    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["level"] = moment.levelId + 1;
    state.counters["triangles"] = CountTriangles();
}

// The first level's stronghold, when the player has built it up.
void DrawStronghold(benchmark::State& state) {
    static const Moment moment = FindBusiestMoment({0});
    Draw(state, moment);
}

// The fullest picture of the campaign's five sieges.
void DrawBattle(benchmark::State& state) {
    static const Moment moment = FindBusiestMoment({9, 19, 29, 39, 49});
    Draw(state, moment);
}

void AtBothQualities(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("quality")->Arg(static_cast<int>(Quality::Plain))->Arg(static_cast<int>(Quality::Smoothed));
    benchmark->Iterations(90)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(DrawStronghold)->Apply(AtBothQualities);
BENCHMARK(DrawBattle)->Apply(AtBothQualities);

}  // namespace
}  // namespace benchmarks
