/*
 * Checks what daily and chapter rewards pay and when they can be taken again. Days pass by
 * restarting on another date with the same save, and payments are read from the balances the menu
 * shows. Advertisements run their countdown only as far as a test lets the game run.
 */
#include "game/controllers/menu/MenuTest.h"

namespace support {
namespace {

using namespace std::chrono;

class RewardsTest : public MenuTest {
protected:
    // Unlike OpenCampaign, this leaves the daily reward open for the caller.
    void ComeBackOn(year_month_day date) {
        Restart({.today = date});
        Tap({"Campaign"});
    }

    // Both currencies together, which is enough to tell what a reward paid.
    static int ShownWealth() { return ShownNumber("Coins") + ShownNumber("Diamonds"); }
    int DailyValue(int day) const { return game->catalog().dailyRewards.rewards[day].value; }
    void WatchAdvertisement() { game->Run(LocalAds::kCountdownSeconds + 0.5f); }
};

TEST_F(RewardsTest, TheStreakClimbsForFiveDaysStaysThereAndBreaksAtAGap) {
    const sys_days first = 2031y / December / 29;
    int wealth = 0;
    // Pairs of days since the first and the reward due. Day 5 repeats the last reward, day 7
    // starts over because day 6 was missed, and going back from day 8 to day 6 starts over as
    // well.
    for (const auto& [daysLater, day] :
         {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {7, 0}, {8, 1}, {6, 0}}) {
        SCOPED_TRACE(daysLater);
        ComeBackOn(first + days(daysLater));
        Tap({fmt::format("TakeDay{}", day)});
        // The expected sum grows within the comparison, so it is the running total of all days so
        // far.
        EXPECT_EQ(ShownWealth(), wealth += DailyValue(day));

        Tap({"DailyRewardsClose", "CampaignBack", "Campaign"});
        EXPECT_FALSE(IsShown("DailyRewards"));
    }
    // The last visit was six days after 29 December; the month is written first.
    EXPECT_EQ(saved().GetString("lastRewardDate"), "01/04/2032");
}

TEST_F(RewardsTest, DoublingPaysTwiceInEitherOrder) {
    ComeBackOn(2031y / May / 1);
    Tap({"Double"});
    WatchAdvertisement();
    Tap({"TakeDay0"});
    EXPECT_EQ(ShownWealth(), 2 * DailyValue(0));

    ComeBackOn(2031y / May / 2);
    // Taken first, the reward is offered a second time once the advertisement has been watched.
    Tap({"TakeDay1", "Double"});
    WatchAdvertisement();
    Tap({"TakeDay1"});
    EXPECT_EQ(ShownWealth(), 2 * DailyValue(0) + 2 * DailyValue(1));
    EXPECT_FALSE(IsEnabled("Double") || IsShown("TakeDay1"));
}

TEST_F(RewardsTest, AnAdvertisementShieldsWhatLiesBeneathAndPaysNothingWhenClosedEarly) {
    Tap({"Campaign", "Double"});
    game->WaitFor("AdClose");
    EXPECT_FALSE(IsReachable(WidgetNamed("TakeDay0")));
    Tap({"AdClose"});
    // Waits out the full countdown, so that a payment arriving late after the early close would
    // show.
    WatchAdvertisement();

    // Opened a second time, the pop-up still pays only once.
    Tap({"DailyRewardsClose", "CampaignBack", "Campaign", "TakeDay0"});
    EXPECT_EQ(ShownWealth(), DailyValue(0));
}

TEST_F(RewardsTest, AChapterRewardIsTakenOnceInItsOwnChapter) {
    const auto& rewards = game->catalog().chapterRewards.rewards;
    const int firstValue = rewards[0].value;
    ASSERT_EQ(rewards[0].stars, 3);
    // Only index 10 is won in chapter 1, which makes 3 stars, just enough for reward 0. Chapter 0
    // has 30, hence its open rewards at the end.
    WinLevels(11);
    OpenCampaign();
    EXPECT_EQ(TextOf("RewardsBadge"), "1");

    Tap({"Rewards", "TakeReward0"});
    EXPECT_EQ(ShownWealth(), firstValue);
    EXPECT_FALSE(IsShown("TakeReward1"));
    Tap({"ChapterRewardsClose"});
    EXPECT_FALSE(IsShown("RewardsBadge"));

    Restart();
    OpenCampaign();
    Tap({"Rewards"});
    EXPECT_EQ(ShownWealth(), firstValue);
    EXPECT_FALSE(IsShown("TakeReward0"));
    Tap({"RewardsPrevious"});
    EXPECT_TRUE(IsShown("TakeReward0") && IsShown("TakeReward8"));
}

}  // namespace
}  // namespace support
