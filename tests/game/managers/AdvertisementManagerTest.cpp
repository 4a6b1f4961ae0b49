/*
 * Plays rewarded and interstitial advertisements through the local ad service and checks when they
 * show, pay, fail and load again. Start wakes the manager and steps two frames; a test then asks
 * for an ad and runs the engine on. Rewards are counted by the callback, and failures are read
 * from the error log.
 */
#include "game/managers/AdvertisementManager.h"

#include "engine/core/Clock.h"
#include "game/managers/ManagerTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class AdvertisementManagerTest : public ManagerTest {
protected:
    AdvertisementManager& Start(AdvertisementManagerFields fields = {}) {
        auto& manager = Wake<AdvertisementManager>(std::move(fields));
        Step(2);
        return manager;
    }

    bool AskForReward(const Tracked& owner) {
        return AdvertisementManager::instance->TryShowRewardAd(
            owner, [this] { ++rewards; }, "Test");
    }

    LocalAds& ads = services.ads;
    Tracked popUp;
    int rewards = 0;
};

TEST_F(AdvertisementManagerTest, PaysOnlyForAnAdvertisementWatchedToItsEndByALivingOwner) {
    Start();
    // Game time stands still for this whole test, so neither the ad nor its reward may depend on
    // the scaled clock.
    Clock::current().setTimeScale(0);

    ASSERT_TRUE(AskForReward(popUp));
    Run(2.9f);
    ads.Close();
    Run(1);
    EXPECT_EQ(rewards, 0);

    // The temporary owner dies at the end of this statement, before the ad ends, so its callback
    // must not run.
    ASSERT_TRUE(AskForReward(Tracked()));
    Run(4);
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(AskForReward(popUp));
    Run(10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisementManagerTest, AFailedShowLoadsAgainAtOnce) {
    Start();
    ads.failingShows = 1;
    AskForReward(popUp);
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Ads] RewardAdOpenFailed"));

    AskForReward(popUp);
    Run(4);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisementManagerTest, BothKindsShareTheGrowingRetryDelay) {
    ads.failingLoads = 1000;
    Start();
    EXPECT_FALSE(AskForReward(popUp));

    std::vector<std::pair<int, std::string>> failures;
    for (int second = 0; second < 150; ++second) {
        Run(second == 0 ? 0.5f : 1);
        for (const auto& error : TakeErrors()) failures.emplace_back(second, error);
    }
    const std::string reward = "[Ads] RewardAdLoadedFailed";
    const std::string interstitial = "[Ads] InterstitialAdLoadedFailed";
    using testing::Pair;
    // Each failure of either kind doubles one shared delay, up to 64. The reward that fails at 2
    // is the third failure and waits 8, until 10; the interstitial that fails at 4 is the fourth
    // and waits 16, until 20.
    EXPECT_THAT(failures, ElementsAre(Pair(0, reward), Pair(0, interstitial), Pair(2, reward), Pair(4, interstitial),
                                      Pair(10, reward), Pair(20, interstitial), Pair(42, reward),
                                      Pair(84, interstitial), Pair(106, reward), Pair(148, interstitial)));
}

TEST_F(AdvertisementManagerTest, InterstitialsWaitForEnoughLevelsOrEnoughTime) {
    auto& manager = Start({._interstitialAdTime = 120, ._interstitialAdLevels = 3});
    const auto winALevel = [&](float seconds) {
        manager.IncrementLevelCounter();
        Run(seconds);
        return manager.TryShowInterstitialAd();
    };
    // The third level is enough at 90 seconds. Showing resets both counts, so 119 seconds with one
    // level is then too little, and 120 is enough with only two levels.
    EXPECT_FALSE(winALevel(30));
    EXPECT_FALSE(winALevel(30));
    EXPECT_TRUE(winALevel(30));
    EXPECT_FALSE(winALevel(119));
    EXPECT_TRUE(winALevel(1));
}

TEST_F(AdvertisementManagerTest, ThePrivacyDialogHoldsAdvertisementsBackOnce) {
    Start({._privacyPolicyUrl = "https://example.org/privacy"});
    ASSERT_TRUE(ads.isPrivacyDialogOpen());
    EXPECT_FALSE(AskForReward(popUp));

    ads.AcceptPrivacyTerms();
    // Initializing again after the terms are accepted must not reopen the dialog.
    ads.Initialize();
    Step(2);
    EXPECT_FALSE(ads.isPrivacyDialogOpen());
    EXPECT_TRUE(AskForReward(popUp));
}

}  // namespace
}  // namespace Game
