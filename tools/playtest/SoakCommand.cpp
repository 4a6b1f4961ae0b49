/*
 * Plays the same round over and over and compares the heap before and after. MeasureGrowth does
 * the warming up, the measuring and the judging for both soaks, one that restarts a level and one
 * that stays in a single endless run. Both keep the player alive with WinForASecond.
 */
#include <malloc.h>

#include <iostream>

#include "game/managers/LevelManager.h"
#include "game/utils/Hits.h"
#include "game/utils/ShownObjects.h"
#include "playtest/Command.h"
#include "support/Census.h"
#include "support/GameDriver.h"

namespace playtest {
namespace {

using namespace support;

// Pools and lists keep the room of their busiest moment, and endless waves keep getting larger.
constexpr std::int64_t kRestartAllowance = 256 * 1024;
constexpr std::int64_t kEndlessAllowance = 2048 * 1024;

struct Options {
    int restarts = 200;
    int minutes = 60;
};

// Large blocks are mapped apart from the arena, so their bytes are added to those in use there.
std::int64_t HeapInUse() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

// Plays a tenth of the rounds to warm up, and then the rest.
void MeasureGrowth(GameDriver& game, std::string_view what, int rounds, std::int64_t allowance, auto playRound) {
    // Of 200 rounds, 21 warm up and 179 are measured; a single round would only warm up.
    for (int round = 0; round < rounds / 10 + 1; ++round) playRound();
    const Census before;
    // Taken after the first census, so that the census's own memory does not count as growth.
    const std::int64_t heapBefore = HeapInUse();
    for (int round = rounds / 10 + 1; round < rounds; ++round) playRound();
    const std::int64_t growth = HeapInUse() - heapBefore;

    std::cout << fmt::format("{} {}: the heap of {} KiB grew by {} KiB\n", rounds, what, heapBefore / 1024,
                             growth / 1024)
              << "  from " << before << "\n  to   " << Census() << '\n';
    if (!game.errors().empty()) throw std::runtime_error("An error was logged: " + game.errors().front());
    if (growth > allowance) throw std::runtime_error("The game grows.");
}

// Stands in for a player who never loses and picks up every coin.
void WinForASecond(GameDriver& game) {
    GameContext& world = GameDriver::world();
    // Each enemy gets a hit as large as its health, and coins are moved onto the hero to be picked
    // up.
    for (GameEntity enemy : world.GetGroup(Shown(GameMatcher::Enemy))) QueueHit(enemy, enemy.unit().health);
    for (GameEntity coin : world.GetGroup(Shown(GameMatcher::Resource))) {
        ObjectOf(coin)->setPosition(PositionOf(world.heroEntity()));
    }
    game.Run(1);
}

void SoakRestarts(int restarts) {
    GameDriver game;
    game.StartLevel(static_cast<int>(game.catalog().game.levels.size()) - 1);
    MeasureGrowth(game, "restarts", restarts, kRestartAllowance, [&game] {
        // Moves the spawner's timer on by 60, so a round of few seconds still meets enemies.
        GameDriver::world().enemySpawner().timer += 60;
        game.Run(4);
        WinForASecond(game);
        LevelManager::instance->RestartLevel();
        game.Step();
        game.WaitForLevel();
    });
}

void SoakEndlessMode(int minutes) {
    GameDriver game;
    game.StartEndlessMode();
    MeasureGrowth(game, "endless minutes", minutes, kEndlessAllowance, [&game] {
        for (int second = 0; second < 60; ++second) WinForASecond(game);
    });
    // After a defeat the remaining minutes would have measured a run that stood still.
    if (LevelManager::instance->levelData().gameOverTimer > 0) throw std::runtime_error("The run ended early.");
}

const Command command("soak", "Looks for growth over many restarts and a long endless run", [](CLI::App& app) {
    const auto options = std::make_shared<Options>();
    app.add_option("--restarts", options->restarts)->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--minutes", options->minutes)->check(CLI::PositiveNumber)->capture_default_str();
    app.callback([options] {
        SoakRestarts(options->restarts);
        SoakEndlessMode(options->minutes);
    });
});

}  // namespace
}  // namespace playtest
