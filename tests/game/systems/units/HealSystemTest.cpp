/*
 * Checks that the hero regains health only in a healing zone, at a pace set by its saved upgrade
 * level, and stops at full health.
 */
#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Upgrades.h"

namespace support {
namespace {

using HealSystemTest = FightTest;

TEST_F(HealSystemTest, TheHeroHealsOnlyInAZoneAtItsUpgradedRateAndUpToFull) {
    Stage(Walls::Down);
    catalog->game.healBaseDelay = 2;
    catalog->heroUpgrades.availableUpgrades = {UpgradeType::Regeneration};
    catalog->units.at(UnitSettingsOf(hero()).name).regenerationUpgradeMultiplier = 0.5f;
    Preferences::current().SetInt(SavedKeys::HeroUpgrade(0, UpgradeType::Regeneration), 2);
    const GameGroup effects = world().GetGroup(GameMatcher::HealEffect);

    Put(hero(), AtGate(6));
    hero().unit().health = 1;
    // Longer than the base delay of 2 s, so healing outside a zone would show.
    game->Run(3);
    EXPECT_EQ(hero().unit().health, 1);

    Put(hero(), level->map->castle - Vec2(0, 5));
    game->Step();
    EXPECT_EQ(hero().unit().health, 2);
    EXPECT_EQ(effects.count(), 1);
    // The first point came on entry. Upgrade level 2 halves the 2 s delay twice, to 0.5 s, so 2.2
    // s bring four more: 2 + 4 = 6.
    game->Run(2.2f);
    EXPECT_EQ(hero().unit().health, 6);

    // One second for each point of full health is twice what is needed at 0.5 s a point.
    game->Run(static_cast<float>(FullHealth(hero())));
    EXPECT_EQ(hero().unit().health, FullHealth(hero()));
    EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace support
