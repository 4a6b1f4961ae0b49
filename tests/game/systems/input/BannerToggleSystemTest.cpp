/*
 * Plays the banner toggle, by taps and through the widget itself, against a staged level and then
 * looks at which banner and hit-effect entities are left. The fixture sets a one-second effect
 * delay, so a banner or a whole level can go while a call is still pending.
 */
#include "engine/ui/Toggle.h"
#include "game/managers/LevelManager.h"
#include "game/systems/units/FightTest.h"

namespace support {
namespace {

class BannerToggleSystemTest : public FightTest {
protected:
    BannerToggleSystemTest() {
        Stage(Walls::Down);
        catalog->game.bannerFxDelay = 1;
        catalog->game.bannerFxDuration = 60;
    }

    static GameGroup banners() { return world().GetGroup(GameMatcher::Banner); }
    static GameGroup effects() { return world().GetGroup(GameMatcher::HitEffect); }
};

TEST_F(BannerToggleSystemTest, TheBannerStaysWhereItWasPlantedAndItsCallFollowsTheHero) {
    const Vec3 planted = PositionOf(hero());
    game->Tap("BannerToggle");
    Put(hero(), AtGate(-3));
    game->Run(0.5f);
    EXPECT_EQ(PositionOf(banners().GetSingleEntity()), planted);
    EXPECT_TRUE(effects().empty());

    // The first tap is 0.5 s old here, so 0.7 s more passes its 1 s delay but not this tap's: the
    // effect found below stems from the first.
    game->Tap("BannerToggle");
    game->Run(0.7f);
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(PositionOf(effects().GetSingleEntity()), PositionOf(hero()));
}

TEST_F(BannerToggleSystemTest, ABannerTakenAwayWhileLoadingLeavesNothingBehind) {
    Toggle& toggle = *WidgetNamed("BannerToggle").Get<Toggle>();
    for (const int frames : {0, 1, 2}) {
        toggle.setIsOn(true);
        game->Step(frames);
        toggle.setIsOn(false);
        game->Step(4);
        EXPECT_TRUE(banners().empty()) << frames;
    }
}

TEST_F(BannerToggleSystemTest, APendingCallIsDroppedWithItsLevel) {
    game->Tap("BannerToggle");
    LevelManager::instance->RestartLevel();
    // Three seconds outlast the 1 s delay, and a call that had survived would still show, since
    // its effect lasts 60 s.
    game->Run(3);
    EXPECT_TRUE(banners().empty());
    EXPECT_TRUE(effects().empty());
}

}  // namespace
}  // namespace support
