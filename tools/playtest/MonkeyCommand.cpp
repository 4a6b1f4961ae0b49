/*
 * Splits the wanted number of frames into launches, each a new game in an empty temporary folder
 * that a Monkey plays and then has to bring home. The first failure ends the command with its seed
 * and frame; otherwise the touches of all launches are added up by control name and printed.
 */
#include "engine/core/Clock.h"
#include "playtest/Command.h"
#include "playtest/abuse/Monkey.h"
#include "playtest/abuse/Saves.h"
#include "support/TemporaryFolder.h"

namespace playtest {
namespace {

constexpr std::int64_t kFramesPerLaunch = 10'000;

struct Options {
    std::uint64_t seed = 1;
    std::int64_t frames = 100'000;
};

// Each launch has a seed of its own, one above the last, so a failure can be replayed without the launches before it.
Monkey::Tally PlayLaunch(std::uint64_t seed, std::int64_t frames) {
    // Declared before the game, so that the folder outlives it.
    const TemporaryFolder home;
    GameDriver game({.engine = {.seed = seed, .folders = UserFolders::Under(home.path())}});
    Log::setPrintedLevel(LogLevel::Exception);
    RandomStream random(seed);
    // About one launch in five starts without a save.
    if (random.Chance(0.8f)) WriteAdvancedSave(game.catalog(), random);

    Monkey monkey(game, seed);
    try {
        monkey.Play(frames);
        monkey.GoHome();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("seed {}, frame {}: {}", seed, Clock::current().frame(), failure.what()));
    }
    return monkey.touched();
}

void Run(const Options& options) {
    Monkey::Tally touched;
    std::uint64_t seed = options.seed;
    // 25,000 frames from seed 1 make launches of 10,000, 10,000 and 5,000 frames with the seeds 1,
    // 2 and 3.
    for (std::int64_t left = options.frames; left > 0; left -= kFramesPerLaunch) {
        for (const auto& [name, count] : PlayLaunch(seed++, std::min(left, kFramesPerLaunch))) touched[name] += count;
    }
    for (const auto& [name, count] : touched) fmt::print("{:8} {}\n", count, name);
    fmt::print("{} frames from the seeds {} to {}: nothing broke.\n", options.frames, options.seed, seed - 1);
}

const Command command("monkey", "Throws random touches and mishaps at the whole game", [](CLI::App& app) {
    const auto options = std::make_shared<Options>();
    app.add_option("--seed", options->seed, "The seed of the first launch")->capture_default_str();
    app.add_option("--frames", options->frames, "How long to play")->check(CLI::PositiveNumber)->capture_default_str();
    app.callback([options] { Run(*options); });
});

}  // namespace
}  // namespace playtest
