/*
 * Plays a range of campaign levels in turn, prints a row for each and turns the totals into the
 * command's success or failure. The options are parsed first, and the callback then runs the
 * levels and judges the tally. One game with its save is carried from level to level as long as
 * the player wins; after a loss a new one is set up at the next level.
 */
#include <optional>

#include "playtest/Command.h"
#include "support/player/CampaignPlayer.h"
#include "support/player/Progress.h"

namespace playtest {
namespace {

using namespace support;

struct Options {
    std::uint64_t seed = 1;
    // Either empty, for the whole campaign, or exactly the first and last id, as the option
    // expects two values.
    std::vector<int> levels;
    bool idle = false;
};

struct Tally {
    int played = 0;
    int won = 0;
    std::size_t stalls = 0;
    std::size_t errors = 0;
};

std::pair<int, int> LevelRange(const Options& options) {
    const int lastId = static_cast<int>(ShippedCatalog()->game.levels.size()) - 1;
    const auto [first, last] =
        options.levels.empty() ? std::pair(0, lastId) : std::pair(options.levels[0], options.levels[1]);
    if (first < 0 || first > last || last > lastId) {
        throw CLI::ValidationError("--levels", fmt::format("must be A-B with 0 <= A <= B <= {}", lastId));
    }
    // The first level waits for the player.
    return {options.idle ? std::max(first, 1) : first, last};
}

void PrintRow(int levelId, const LevelReport& report) {
    const BattleReport& battle = report.battle;
    const int seconds = RoundToInt(battle.seconds);
    fmt::print("{:5}  {:6}  {:5}  {:5}  {:2}:{:02}  {:5}  {:4.0f} s\n", levelId, battle.won ? "won" : "lost",
               report.stars, report.tries, seconds / 60, seconds % 60, battle.mostUnits, battle.longestStall);
    for (const std::string& stall : battle.stalls) fmt::print("       stall: {}\n", stall);
    std::fflush(stdout);
}

Tally PlayLevels(const Options& options) {
    const auto [first, last] = LevelRange(options);
    fmt::print("level  result  stars  tries   time  units   stall\n");
    Tally tally;
    std::optional<GameDriver> game;
    for (int levelId = first; levelId <= last; ++levelId) {
        // True at the start and after a loss. The new game gets the same seed, and its progress is
        // moved on to the level about to be played.
        if (!game) {
            game.emplace(DriverOptions{.engine = {.seed = options.seed}});
            game->WaitForMenu();
            SkipToLevel(game->catalog(), levelId);
        }
        const LevelReport report = CampaignPlayer(*game, options.idle ? Effort::Idle : Effort::Playing).Play(levelId);
        PrintRow(levelId, report);
        ++tally.played;
        tally.won += report.battle.won ? 1 : 0;
        tally.stalls += report.battle.stalls.size();
        // The errors have to be taken before the game is reset below, as they go with it.
        tally.errors += game->TakeErrors().size();
        // A lost level leaves the next one locked, so the run goes on from another save.
        if (!report.battle.won) game.reset();
    }
    return tally;
}

void Run(const Options& options) {
    const Tally tally = PlayLevels(options);
    fmt::print("won {} of {}, stalls {}, errors {}\n", tally.won, tally.played, tally.stalls, tally.errors);
    // An idle run passes only with no wins, a playing run only with all levels won, and either
    // fails on a single stall or error. The exception makes the process exit with code 1.
    if (tally.won != (options.idle ? 0 : tally.played) || tally.stalls > 0 || tally.errors > 0) {
        throw CLI::RuntimeError(1);
    }
}

const Command command("campaign", "Plays the campaign through the menus, from a fresh save", [](CLI::App& app) {
    // The parser writes into the options after this function has returned, so they live on the
    // heap, and the callback's copy of the pointer keeps them alive.
    const auto options = std::make_shared<Options>();
    app.add_option("--seed", options->seed, "The seed of the game's chance")->capture_default_str();
    app.add_option("--levels", options->levels, "Only these level ids, with the upgrades that a player has by then")
        ->delimiter('-')
        ->expected(2)
        ->option_text("A-B");
    app.add_flag("--idle", options->idle, "Never touches the screen in a level, and must lose every one");
    app.callback([options] { Run(*options); });
});

}  // namespace
}  // namespace playtest
