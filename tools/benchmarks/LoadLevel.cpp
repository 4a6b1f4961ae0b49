// From choosing a level in the menu until its loading overlay goes, on the largest map, without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/levels/Terrain.h"
#include "support/GameDriver.h"

namespace benchmarks {
namespace {

using namespace support;

int LevelOnTheLargestMap() {
    const auto areaOf = [](const LevelLayout& level) {
        const Rect bounds = Terrain(*level.map).bounds();
        return bounds.width * bounds.height;
    };
    return std::ranges::max_element(ShippedCatalog()->campaign.levels, {}, areaOf)->id;
}

void LoadLevel(benchmark::State& state) {
    const int level = LevelOnTheLargestMap();
    std::optional<GameDriver> game;
    for ([[maybe_unused]] auto iteration : state) {
        // A catalog of its own each time, so that no model has been read yet.
        state.PauseTiming();
        game.emplace(DriverOptions{.catalog = EditableCatalog()});
        game->WaitForMenu();
        state.ResumeTiming();

        game->StartLevel(level);
    }
    state.SetLabel(game->catalog().campaign.levels[level].map->name);
}

BENCHMARK(LoadLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
