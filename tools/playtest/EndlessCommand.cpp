/*
 * Plays every shipped endless level in a game of its own and fails if one of them falls too early,
 * is won, stalls or logs an error. Run goes through the levels, and Survive plays one and prints
 * its figures before it judges them.
 */
#include "playtest/Command.h"
#include "support/player/Battle.h"
#include "support/player/Progress.h"

namespace playtest {
namespace {

using namespace support;

constexpr float kShortestRun = 3 * 60;

struct Options {
    std::uint64_t seed = 1;
    int progress = 0;
};

// Whether the run lasted long enough and then ended, with no stall or error.
bool Survive(int levelId, const Options& options) {
    const auto catalog = EditableCatalog();
    // With a single level in the list, endless mode has no other to choose.
    catalog->endlessMode.levels = {levelId};
    GameDriver game({.catalog = catalog, .engine = {.seed = options.seed}});
    game.WaitForMenu();
    SkipToLevel(*catalog, options.progress);
    game.StartEndlessMode();

    const BattleReport report = FightBattle(game, Effort::Playing);
    fmt::print("level {}: {:.0f} s, {} units at most, stalls {}, errors {}\n", levelId, report.seconds,
               report.mostUnits, report.stalls.size(), game.errors().size());
    for (const std::string& stall : report.stalls) fmt::print("  stall: {}\n", stall);
    // A run of 179 s fails, and so does one that is won: an endless level has to end in defeat.
    return report.seconds >= kShortestRun && !report.won && report.stalls.empty() && game.errors().empty();
}

void Run(const Options& options) {
    bool sound = true;
    // Uses &= and not &&, so the levels after a failed one are still played and reported.
    for (const int levelId : ShippedCatalog()->endlessMode.levels) sound &= Survive(levelId, options);
    if (!sound) throw CLI::RuntimeError(1);
}

const Command command(
    "endless", "Holds each endless level for three minutes or more, until it falls", [](CLI::App& app) {
        const auto options = std::make_shared<Options>();
        app.add_option("--seed", options->seed, "The seed of the game's chance")->capture_default_str();
        app.add_option("--progress", options->progress, "Start with the upgrades that this many won levels pay for")
            ->check(CLI::Range(0, 50));
        app.callback([options] { Run(*options); });
    });

}  // namespace
}  // namespace playtest
