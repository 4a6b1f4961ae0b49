/*
 * Walks the menu by tapping widgets and checks which screens, captions and buttons come up. The
 * tests write progress straight into the saved values and then enter a screen, which reads them on
 * opening. Levels are saved as indices from zero, while captions count from one.
 */
#include "game/controllers/menu/MenuTest.h"

namespace support {
namespace {

using MenuNavigationTest = MenuTest;

TEST_F(MenuNavigationTest, EveryPopUpReturnsToTheScreenThatOpenedIt) {
    // Both screens open the same three pop-ups, so closing one has to lead back to its opener;
    // checking the other screen too catches a return to a fixed place.
    const auto visitPopUps = [this](std::string_view screen, std::string_view otherScreen) {
        for (const auto& [tab, close] : {std::pair{"CastleTab", "CastlePopUpClose"},
                                         {"LordTab", "HeroPopUpClose"},
                                         {"HeroesTab", "GeneralPopUpClose"}}) {
            Tap({tab, close});
            EXPECT_TRUE(IsShown(screen)) << tab;
            EXPECT_FALSE(IsShown(otherScreen)) << tab;
        }
    };
    OpenCampaign();
    visitPopUps("LevelSelector", "EndlessScreen");
    Tap({"CampaignBack", "Endless"});
    visitPopUps("EndlessScreen", "LevelSelector");

    Tap({"EndlessBack"});
    EXPECT_TRUE(IsShown("StartPanel"));
    EXPECT_FALSE(IsShown("BottomBar") || IsShown("Wallet") || IsShown("EndlessScreen"));
}

TEST_F(MenuNavigationTest, TheSelectorReachesOnlyWhatHasBeenWon) {
    OpenCampaign();
    for (const auto* arrow : {"LevelPrevious", "LevelNext", "ChapterPrevious", "ChapterNext"})
        EXPECT_FALSE(IsEnabled(arrow)) << arrow;

    // Written while the selector is open, hence the way out and in again before anything is read.
    WinLevels(11);
    Tap({"CampaignBack"});
    OpenCampaign();
    EXPECT_EQ(TextOf("Level"), "Level 12");
    EXPECT_FALSE(IsEnabled("LevelNext") || IsEnabled("ChapterNext"));

    // From index 11 this lands on index 9, the last of chapter 0, whose ten levels hold 10 * 3 =
    // 30 stars. LevelNext stays off although index 10 is won, so it does not cross chapters.
    Tap({"ChapterPrevious"});
    EXPECT_EQ(TextOf("Level"), "Level 10");
    EXPECT_EQ(TextOf("ChapterStars"), "30/30");
    EXPECT_FALSE(IsEnabled("LevelNext"));

    Tap({"LevelPrevious"});
    Restart();
    OpenCampaign();
    Tap({"Play"});
    game->WaitForLevel();
    EXPECT_EQ(LevelManager::instance->levelId(), 8);
}

TEST_F(MenuNavigationTest, TheSelectorSurvivesTheCampaignsEndAndImpossibleSaves) {
    // The saved chapter limits the level: index 20 lies beyond chapter 1, which ends at index 19,
    // so "Level 20" is shown. Negative values fall back to index 0.
    const struct {
        int level, chapter;
        const char* caption;
        bool playable;
    } cases[] = {{50, 5, "Level 51", false},
                 {20, 1, "Level 20", true},
                 {-7, -3, "Level 1", true},
                 {0, std::numeric_limits<int>::max(), "Level 51", false}};

    for (const auto& [level, chapter, caption, playable] : cases) {
        saved().SetInt(SavedKeys::kLastLevel, level);
        saved().SetInt(SavedKeys::kLastChapter, chapter);
        OpenCampaign();
        EXPECT_EQ(TextOf("Level"), caption);
        EXPECT_EQ(IsEnabled("Play"), playable);
        Tap({"Rewards", "ChapterRewardsClose", "CampaignBack"});
    }
}

TEST_F(MenuNavigationTest, AReturnFromAWinOpensTheNextLevelWithoutTheDailyReward) {
    game->StartLevel(1);
    // The menu is entered from a standstill and has to set time going again.
    Clock::current().setTimeScale(0);
    LevelManager::instance->ReturnToCampaignMode();
    game->WaitFor("Play");

    EXPECT_EQ(TextOf("Level"), "Level 3");
    EXPECT_FALSE(IsShown("DailyRewards"));
    EXPECT_EQ(Clock::current().timeScale(), 1);
}

TEST_F(MenuNavigationTest, TheEndlessScreenShowsTheBestTimeAndStartsARun) {
    const auto& rewards = game->catalog().endlessMode.rewards;
    saved().SetInt(SavedKeys::kBestResult, 125);
    Tap({"Endless"});

    EXPECT_EQ(TextOf("BestTime"), "Best time: 2:05");
    int ticks = 0;
    WidgetNamed("Ladder").Walk(Search::ActiveOnly,
                               [&](const SceneObject& object) { ticks += object.name() == "check"; });
    // The bound is inclusive: a reward at exactly 125 seconds counts as reached.
    EXPECT_EQ(ticks, std::ranges::count_if(rewards, [](const auto& reward) { return reward.time <= 125; }));

    Tap({"EndlessPlay"});
    game->WaitForLevel();
    EXPECT_TRUE(LevelManager::instance->endlessMode());
}

}  // namespace
}  // namespace support
