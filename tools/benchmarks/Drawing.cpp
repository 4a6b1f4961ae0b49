// Finished frames of the real game at 540x960, interface included, on whatever renderer the system gives without a
// display. The argument is the Quality: 2 is plain, 3 has smoothed edges. Beside them, the interface's list alone, as
// the game builds it and as the checks of the picture have it built, with a record of each widget.
#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/render/View.h"
#include "engine/ui/draw/DrawList.h"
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

void PlayUpTo(GameDriver& game, const Moment& moment) {
    Begin(game, moment.levelId);
    AutoPlayer player(game);
    for (int move = 0; move < moment.moves; ++move) player.Act();
}

// The first level's stronghold, when the player has built it up.
const Moment& Stronghold() {
    static const Moment moment = FindBusiestMoment({0});
    return moment;
}

// The fullest picture of the campaign's five sieges.
const Moment& Battle() {
    static const Moment moment = FindBusiestMoment({9, 19, 29, 39, 49});
    return moment;
}

void Draw(benchmark::State& state, const Moment& moment) {
    GameDriver game;
    PlayUpTo(game, moment);

    // The first frame compiles the shaders and uploads the meshes.
    const auto quality = static_cast<Quality>(state.range(0));
    game.renderer().DrawFrame(quality);
    for ([[maybe_unused]] const auto iteration : state) game.renderer().DrawFrame(quality);

    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["level"] = moment.levelId + 1;
    state.counters["triangles"] = CountTriangles();
}

// The argument is 1 when the list keeps its record of each widget.
void BuildInterface(benchmark::State& state, const Moment& moment) {
    GameDriver game;
    PlayUpTo(game, moment);

    DrawList list;
    list.setKeepsRecord(state.range(0) == 1);
    // The first build fills the atlases.
    list.Rebuild();
    for ([[maybe_unused]] const auto iteration : state) list.Rebuild();
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
}

void DrawStronghold(benchmark::State& state) {
    Draw(state, Stronghold());
}

void DrawBattle(benchmark::State& state) {
    Draw(state, Battle());
}

void BuildStrongholdInterface(benchmark::State& state) {
    BuildInterface(state, Stronghold());
}

void BuildBattleInterface(benchmark::State& state) {
    BuildInterface(state, Battle());
}

void AtBothQualities(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("quality")->Arg(static_cast<int>(Quality::Plain))->Arg(static_cast<int>(Quality::Smoothed));
    benchmark->Iterations(90)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void WithAndWithoutRecord(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DrawStronghold)->Apply(AtBothQualities);
BENCHMARK(DrawBattle)->Apply(AtBothQualities);
BENCHMARK(BuildStrongholdInterface)->Apply(WithAndWithoutRecord);
BENCHMARK(BuildBattleInterface)->Apply(WithAndWithoutRecord);

}  // namespace
}  // namespace benchmarks
