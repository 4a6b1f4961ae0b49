/*
 * Runs a level step by step, through AutoPlayer or with nobody acting, until it is over or a time
 * limit passes. After each move StallWatch looks at the enemies and the largest crowd is updated.
 */
#include "support/player/Battle.h"

#include "engine/core/Clock.h"
#include "game/managers/LevelManager.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Battlefield.h"
#include "support/player/StallWatch.h"

namespace support {
namespace {

constexpr double kLongestBattle = 30 * 60;
constexpr int kIdleFrames = 4;

}  // namespace

BattleReport FightBattle(GameDriver& game, Effort effort) {
    BattleReport report;
    StallWatch watch;
    AutoPlayer player(game);
    const double deadline = Clock::current().unscaledTime() + kLongestBattle;
    while (!IsLevelOver(game) && Clock::current().unscaledTime() < deadline) {
        if (effort == Effort::Playing) {
            player.Act();
        } else {
            game.Step(kIdleFrames);
        }
        watch.Look();
        report.mostUnits = std::max(report.mostUnits, LivingUnits().count());
    }

    GameContext& world = GameDriver::world();
    // Being over does not tell who won: the hero must be alive and the castle standing as well.
    report.won = IsLevelOver(game) && !world.heroEntity().hasDeath() && world.castleEntity().isConstructed();
    report.seconds = LevelManager::instance->levelDuration();
    report.longestStall = watch.longestWait();
    report.stalls = watch.stalls();
    // This entry tells a battle cut off by the deadline from a defeat.
    if (!IsLevelOver(game)) report.stalls.emplace_back("the battle never ended");
    return report;
}

}  // namespace support
