// The pass that places every building's offers, in the busiest moment of a stronghold: each plot of a large level
// built, and the hero walking about the castle so that the offers keep giving way to him.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ranges>

#include "engine/ui/Ui.h"
#include "game/utils/ShownObjects.h"
#include "support/GameDriver.h"

namespace benchmarks {
namespace {

using namespace support;

constexpr int kLevel = 39;

// A pass takes microseconds, less than a reading of the processor's time costs; the steady clock is read in
// nanoseconds.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void OfferPass(benchmark::State& state) {
    const auto catalog = EditableCatalog();
    for (Plot& plot : catalog->campaign.levels[kLevel].plots | std::views::drop(1))
        plot.startLevel = BuildingLevel::Constructed;
    GameDriver game({.catalog = catalog});
    game.WaitForMenu();
    game.StartLevel(kLevel);
    game.Step(30);

    double seconds = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const float angle = static_cast<float>(frame++) * 0.02f;
        ObjectOf(game.world().heroEntity())->setPosition(Vec3(std::sin(angle), 0, std::cos(angle)) * 6.0f);
        game.Step();
        const double start = Seconds();
        Ui::current().floating().Arrange(GameDriver::kStep);
        seconds += Seconds() - start;
    }
    state.counters["us/frame"] = seconds * 1e6 / static_cast<double>(frame);
    state.SetLabel(fmt::format("{} offers", Ui::current().floating().floaterCount()));
}

BENCHMARK(OfferPass)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
