/*
 * Brings about a defeat with both the hero and the castle down, revives, and checks who stands,
 * who dies and which counters are reset. Enemies are placed by the castle, by the hero and away
 * from both, to show how far the revival reaches.
 */
#include "engine/core/Clock.h"
#include "game/managers/LevelManager.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"
#include "game/utils/Upgrades.h"

namespace support {
namespace {

using ReviveSystemTest = FightTest;

TEST_F(ReviveSystemTest, RaisesTheHeroAndTheCastleAndKillsTheEnemiesNearEither) {
    Stage(Walls::Down);
    const Vec2 camp = level->map->roads.front().spawnPoint();
    const GameEntity byCastle = SpawnEnemy(Dummy(), level->map->castle - Vec2(0, 5));
    const GameEntity byHero = SpawnEnemy(Dummy(), camp + Vec2(2, 0));
    const GameEntity between = SpawnEnemy(Dummy(), AtGate(2));
    Put(hero(), camp);
    game->Run(0.3f);

    const GameEntity castle = world().castleEntity();
    // A nonzero count makes the reset to 0 checked below visible.
    castle.building().repairsCount = 2;
    QueueHit(castle, castle.building().structure);
    QueueHit(hero(), hero().unit().health);
    // Defeat stops the clock, so a time scale of 0 is the sign that it has come.
    game->RunUntil([] { return Clock::current().timeScale() == 0; }, 10, "the defeat");

    LevelManager::instance->Revive();
    game->Step();
    EXPECT_EQ(Clock::current().timeScale(), 1);
    EXPECT_FALSE(hero().hasDeath());
    // Staging gave the hero 1,000,000 health, so this also shows that revival restores the real
    // maximum.
    EXPECT_EQ(hero().unit().health, FullHealth(hero()));
    EXPECT_TRUE(castle.isConstructed());
    EXPECT_EQ(ControllerOf(castle).level(), BuildingLevel::Constructed);
    EXPECT_EQ(castle.building().structure, castle.building().structureMax);
    EXPECT_EQ(castle.building().repairsCount + castle.building().destructedCount, 0);
    EXPECT_GE(world().level().castleDamage, 1);
    EXPECT_TRUE(byCastle.hasDeath());
    EXPECT_TRUE(byHero.hasDeath());
    EXPECT_FALSE(between.hasDeath());

    const GameGroup effects = world().GetGroup(GameMatcher::ReviveEffect);
    // As many as the hero, the castle and the two killed enemies together.
    EXPECT_EQ(effects.count(), 4);
    game->RunUntil([&] { return effects.empty(); }, 5);
}

}  // namespace
}  // namespace support
