/*
 * Pins down rules that the game's world keeps: fixed component numbers, one holder for a unique
 * component, records that come back empty, and a stock that wraps. Each test makes its own context
 * or level, so nothing carries over between them.
 */
#include "game/world/Contexts.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/ecs/Error.h"
#include "game/data/LevelData.h"

namespace Game {
namespace {

static_assert(GameComponentsLookup::TotalComponents == 48);
// Neighbours in an order blind to case: by plain character codes 'Z' comes before 't', and
// HealZone would precede HealthBar.
static_assert(GameComponentsLookup::HealthBar == 25 && GameComponentsLookup::componentNames[26] == "HealZone");

TEST(ContextsTest, AUniqueKindRefusesASecondHolder) {
    GameContext game;
    game.SetLevel(1, 0.5f);
    EXPECT_THAT([&] { game.SetLevel(2, 0.0f); },
                testing::ThrowsMessage<ecs::Error>(
                    "Could not set Level!\nGame already has an entity with Game.Level!\nYou should check if the "
                    "context already has a levelEntity before setting it or use context.ReplaceLevel()."));
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(game.level().id, 1);
}

TEST(ContextsTest, UniqueAccessorsMakeKeepAndDestroyTheHolder) {
    GameContext game;
    game.ReplaceHero(3);
    const GameEntity hero = game.heroEntity();
    // Replacing keeps the entity, so the handle taken before it reads the new id.
    game.ReplaceHero(5);
    EXPECT_EQ(hero.hero().id, 5);
    game.RemoveHero();
    EXPECT_FALSE(hero);

    game.setCastle(true);
    game.setCastle(true);
    EXPECT_EQ(game.count(), 1);
    game.setCastle(false);
    EXPECT_EQ(game.count(), 0);
}

TEST(ContextsTest, AReusedRecordKeepsNothingOfItsPast) {
    GameContext game;
    const BuildingSettings settings{.buildCost = {.gold = 10, .wood = 5}};
    const GameEntity entity = game.CreateEntity();
    entity.AddBuilding(nullptr, &settings, 0, 0, 0, 2, BuildingLevel::NotConstructed);
    EXPECT_EQ(entity.building().GetBuildCost(), (Resources{.gold = 30, .wood = 15}));

    entity.AddDamage(std::vector{4, 2});
    entity.RemoveDamage();
    // Hits left over from the first use, 4 and 2, would show here.
    entity.AddDamage({});
    EXPECT_TRUE(entity.damage().hits.empty());
}

TEST(LevelDataTest, TheStockIsTestedSignedAndPaidWithWrapping) {
    LevelData level{.resources = {5, 5, 5, INT_MIN}};
    EXPECT_TRUE(level.IsResourcesEnough({5, -3, 5, INT_MIN}));
    EXPECT_FALSE(level.IsResourcesEnough({6, 0, 0, INT_MIN}));
    // 5 - (-3) gives 8, and INT_MIN - 1 wraps round to INT_MAX.
    level.Pay({5, -3, 0, 1});
    EXPECT_EQ(level.resources, (Resources{0, 8, 5, INT_MAX}));
}

}  // namespace
}  // namespace Game
