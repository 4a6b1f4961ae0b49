// From the last blow of a level, through its pop-ups, to wherever they lead.
#include "engine/core/Clock.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/controllers/popups/WinPopUpRouletteController.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Fighters.h"
#include "game/utils/Hits.h"
#include "support/GameTest.h"

namespace support {
namespace {

// More than any hero, castle or enemy in these tests withstands, so one hit is enough.
constexpr int kDeadly = 100000;
// Fixed amounts of the tests' own, put into the catalog so that the expected sums do not hang on
// the game's balancing.
constexpr int kPerStar = 40;
constexpr int kReviveCost = 30;

class LevelEndTest : public GameTest {
protected:
    // No wave comes by itself, so that each test decides how its level ends.
    LevelEndTest() {
        // The catalog has to be changed before Launch, which starts the game with it.
        const auto catalog = EditableCatalog();
        catalog->game.goldPerStar = kPerStar;
        catalog->game.reviveDiamondsCost = kReviveCost;
        for (LevelLayout& level : catalog->campaign.levels) {
            for (WaveLayout& wave : level.waves) wave.startTime = 1e6f;
        }
        EndlessModeSettings& endless = catalog->endlessMode;
        endless.waveDelay = 1000000;
        endless.rewards = {{5, CurrencyType::Coin, 100}, {10, CurrencyType::Diamond, 7}, {60, CurrencyType::Coin, 900}};
        // These are not sorted by time, so the entry for a run cannot be found by stopping at the
        // first or last that fits: 12 seconds earn the 25 of the first entry, 6 seconds the 10 of
        // the second.
        endless.miniRewards = {{10, CurrencyType::Coin, 25}, {5, CurrencyType::Coin, 10}, {60, CurrencyType::Coin, 90}};
        Launch({.catalog = catalog});
        game->WaitForMenu();
    }

    static LevelManager& level() { return *LevelManager::instance; }
    static int coins() { return Wallet::Balance(CurrencyType::Coin); }
    static int diamonds() { return Wallet::Balance(CurrencyType::Diamond); }
    static bool CanTap(std::string_view name) { return WidgetNamed(name).Get<Button>()->interactable(); }
    // The factor of the sector under the arrow. It changes while the arrow swings, so read it only
    // after StopRoulette.
    static int Multiplier() { return Scene::current().Find<WinPopUpRouletteController>()->GetSectorValue(); }

    void Await(std::string_view widget) {
        game->WaitFor(widget, 15);
        game->Run(0.3f);
    }

    // One last enemy comes, and falls.
    void Win(int castleDamage = 0) {
        // The castle is hit before the last enemy falls, because its damage decides the stars of
        // the win.
        if (castleDamage > 0) QueueHit(world().castleEntity(), castleDamage);
        std::vector<EnemyWave>& waves = world().enemySpawner().enemyWaves;
        // Cuts the level down to a single wave, due at once, with one kind of unit and one of it.
        // The constructor has put the waves too far off to come by themselves.
        waves.resize(1);
        waves[0].startTime = 0;
        waves[0].units.resize(1);
        waves[0].units[0].count = 1;
        // Runs past the delay before a level ends, to show that the win waits for the living enemy
        // and not just for the last wave to have come.
        game->Run(game->catalog().game.gameOverDaley + 1);
        ASSERT_FALSE(IsShown("WinPopUp"));
        for (GameEntity enemy : world().GetGroup(kLivingEnemies)) QueueHit(enemy, kDeadly);
        game->RunUntil([] { return IsShown("WinPopUp"); }, 10);
    }

    void StopRoulette() {
        Await("RouletteStop");
        game->Tap("RouletteStop");
    }
};

TEST_F(LevelEndTest, AWinEarnsStarsByTheCastlesDamageAndPaysOnlyForNewOnes) {
    struct Case {
        float damage;
        int stars, paid, saved;
    };
    // The order matters, as each run builds on the best result saved by those before it. Only
    // stars above that best are paid, 40 each: the second run earns 2 against 1 and gets 40, the
    // last earns 1 against 3 and gets nothing, while the saved 3 stays.
    for (const Case& run : {Case{0.5f, 1, 40, 1}, {0.45f, 2, 40, 2}, {0, 3, 40, 3}, {0.9f, 1, 0, 3}}) {
        SCOPED_TRACE(run.damage);
        game->StartLevel(1);
        // Rounded up so that the damage does not fall short of the wanted share: half of 101
        // becomes 51.
        Win(CeilToInt(run.damage * static_cast<float>(world().castleEntity().building().structure)));
        game->Run(1.5f);
        const auto images = WidgetNamed("WinReward").GetAllInTree<Image>();
        const auto isLit = [](const Handle<Image>& image) { return image->sprite() == kit::Icon("star"); };
        // Each earned star lights two images in the panel.
        EXPECT_EQ(std::ranges::count_if(images, isLit), 2 * run.stars);
        EXPECT_EQ(TextOf("WinReward/Reward"), fmt::format("+{}", run.paid));
        EXPECT_EQ(Preferences::current().GetInt(SavedKeys::LevelResult(1)), run.saved);

        // Read before the skip, because the reward is paid on the way out of the pop-up and not at
        // the moment of winning.
        const int before = coins();
        StopRoulette();
        game->Tap("RouletteSkip");
        game->RunUntil([] { return level().levelId() == 2; }, 5);
        game->WaitForLevel();
        game->Step(2);
        EXPECT_EQ(coins(), before + run.paid);
        EXPECT_FALSE(IsShown("WinPopUp"));
        EXPECT_EQ(Clock::current().timeScale(), 1);

        // Back to the menu, from which the next case starts its level.
        game->Tap("Pause");
        Await("PauseMainMenu");
        game->Tap("PauseMainMenu");
        game->WaitForMenu();
    }
}

TEST_F(LevelEndTest, TakingTheRoulettesPrizePaysTheSectorAfterTheAdvertisement) {
    game->StartLevel(1);
    Win();
    StopRoulette();
    // Stars times their price times the sector: a sector of 2 makes 2 * 3 * 40 = 240.
    const int prize = Multiplier() * 3 * kPerStar;
    game->Run(0.4f);
    EXPECT_EQ(TextOf("RouletteTake"), fmt::format("Take {}", prize));
    game->Tap("RouletteTake");
    // The tap only starts the advertisement; the prize is there by the time the menu is back.
    EXPECT_EQ(coins(), 0);
    game->WaitForMenu();
    EXPECT_EQ(coins(), prize);
    EXPECT_EQ(Preferences::current().GetInt(SavedKeys::kLastLevel), 2);
}

TEST_F(LevelEndTest, SkippingWhileTheAdvertisementIsOnItsWayPaysOnce) {
    game->StartLevel(1);
    Win();
    StopRoulette();
    game->Tap("RouletteTake");
    // Clicks the button directly, since the advertisement would keep a tap from reaching it.
    WidgetNamed("RouletteSkip").Get<Button>()->click();
    game->Run(LocalAds::kCountdownSeconds + 1);
    // The plain reward of 120 without the sector's factor: the skip has settled the win, and the
    // end of the advertisement adds nothing.
    EXPECT_EQ(coins(), 3 * kPerStar);
    EXPECT_EQ(game->scene(), Scenes::kLevel);
}

TEST_F(LevelEndTest, TheLastLevelOffersNoSkipButThePauseButtonStillLeadsOut) {
    // There is no next level to skip to, so the button is off and the pause menu remains as the
    // way out.
    game->StartLevel(static_cast<int>(game->catalog().game.levels.size()) - 1);
    Win();
    StopRoulette();
    EXPECT_FALSE(CanTap("RouletteSkip"));
    game->Tap("Pause");
    Await("PauseMainMenu");
    game->Tap("PauseMainMenu");
    game->WaitForMenu();
}

TEST_F(LevelEndTest, ThePausePopUpHidesTheOneBeneathWithoutStoppingIt) {
    const auto pause = [this] {
        game->Tap("Pause");
        Await("PauseResume");
        EXPECT_FALSE(IsShown("WinPopUp"));
        EXPECT_FALSE(IsReachable(WidgetNamed("WinPopUp")));
        EXPECT_EQ(Clock::current().timeScale(), 0);
    };
    const auto arrowTurn = [] { return WidgetNamed("roulette_arrow").localRotation(); };

    game->StartLevel(1);
    Win();
    pause();
    // The reward panel's time runs out beneath the pause, and the roulette follows as it would have.
    game->RunUntil([] { return static_cast<bool>(FindWidget("RouletteStop")); }, 10, "the roulette");
    // The roulette has been created by now, but must stay hidden while the pause lies over it.
    EXPECT_FALSE(IsShown("Roulette"));
    game->Tap("PauseResume");
    Await("RouletteStop");

    pause();
    // The arrow goes on turning although the time scale is 0, so the roulette does not depend on
    // scaled time.
    const Quat swinging = arrowTurn();
    game->Run(0.3f);
    EXPECT_NE(arrowTurn(), swinging);
    game->Tap("PauseResume");
    game->Step(2);
    EXPECT_TRUE(IsShown("WinPopUp") && IsShown("Roulette"));

    StopRoulette();
    game->Run(0.4f);
    // Once stopped, neither the arrow nor the offered prize may change through another pause, or
    // the player would get a different sector than the one chosen.
    const Quat stopped = arrowTurn();
    const std::string take = TextOf("RouletteTake");
    pause();
    game->Run(1);
    game->Tap("PauseResume");
    game->Step(2);
    EXPECT_EQ(arrowTurn(), stopped);
    EXPECT_EQ(TextOf("RouletteTake"), take);
    game->Tap("RouletteSkip");
    game->RunUntil([] { return level().levelId() == 2; }, 5);
    EXPECT_EQ(coins(), 3 * kPerStar);
}

TEST_F(LevelEndTest, AFallenHeroRevivesOnceForDiamondsAndThenMustRetry) {
    // Enough for exactly one revival, so the balance of 0 afterwards proves a single charge.
    Wallet::Add(CurrencyType::Diamond, kReviveCost);
    game->StartLevel(1);
    game->Tap("BannerToggle");
    QueueHit(world().heroEntity(), kDeadly);
    Await("ReviveDiamonds");
    EXPECT_EQ(TextOf("ReviveDiamonds"), "X30");
    // The toggle was tapped before the blow; the hero's fall has to leave it off.
    EXPECT_FALSE(WidgetNamed("BannerToggle").Get<Toggle>()->isOn());
    EXPECT_EQ(Clock::current().timeScale(), 0);

    game->Tap("ReviveDiamonds");
    game->Run(5);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(world().heroEntity().hasDeath());
    EXPECT_FALSE(IsShown("LosePopUp"));

    // A second fall in the same level brings no offer, only the retry.
    QueueHit(world().heroEntity(), kDeadly);
    Await("LoseRetry");
    EXPECT_FALSE(IsShown("ReviveOffer"));
    game->Tap("LoseRetry");
    game->Run(1);
    EXPECT_FALSE(IsShown("LosePopUp"));
    // Retrying clears the mark of the used revival, and the time of the level runs again.
    EXPECT_FALSE(level().revived());
    EXPECT_GT(level().levelDuration(), 0);
}

TEST_F(LevelEndTest, AFallenCastleRisesAgainForAnAdvertisement) {
    // One diamond short, which leaves the advertisement as the only way; it must not touch the
    // balance.
    Wallet::Add(CurrencyType::Diamond, kReviveCost - 1);
    game->StartLevel(1);
    QueueHit(world().castleEntity(), kDeadly);
    Await("ReviveVideo");
    EXPECT_FALSE(CanTap("ReviveDiamonds"));
    game->Tap("ReviveVideo");
    game->Run(LocalAds::kCountdownSeconds + 5);
    EXPECT_TRUE(world().castleEntity().isConstructed());
    EXPECT_FALSE(IsShown("LosePopUp"));
    EXPECT_EQ(diamonds(), kReviveCost - 1);
}

TEST_F(LevelEndTest, OnceTheLevelIsBeingLeftAReviveChargesNothing) {
    Wallet::Add(CurrencyType::Diamond, kReviveCost);
    game->StartLevel(1);
    QueueHit(world().heroEntity(), kDeadly);
    Await("LoseMainMenu");
    // Both clicks arrive with no frame between them, so the revival is asked for when leaving has
    // begun but the level is still there. The order of the names is what the test is about.
    for (const char* name : {"LoseMainMenu", "ReviveDiamonds"}) WidgetNamed(name).Get<Button>()->click();
    game->WaitForMenu();
    EXPECT_EQ(diamonds(), kReviveCost);
    EXPECT_FALSE(level().revived());
}

TEST_F(LevelEndTest, AnEndlessRunPaysEachThresholdOnceAndItsTimeThroughTheRoulette) {
    const auto surviveFor = [this](float seconds) {
        // Strikes early by the delay before the pop-up, because the level's time runs on until
        // then. The half seconds passed in keep the result clear of a whole second.
        game->RunUntil([=, this] { return level().levelDuration() >= seconds - game->catalog().game.gameOverDaley; },
                       60);
        QueueHit(world().heroEntity(), kDeadly);
        game->RunUntil([] { return IsShown("SurvivedPopUp"); }, 10);
        game->Run(0.3f);
    };
    game->StartEndlessMode();
    surviveFor(6.5f);
    // Six seconds pass the threshold at 5 but not the one at 10.
    EXPECT_EQ(coins(), 100);
    game->Tap("ReviveVideo");
    // The revival continues the same run, so the threshold at 5 is not paid again; passing 10 adds
    // the 7 diamonds.
    surviveFor(12.5f);
    EXPECT_EQ(TextOf("SurvivedResult/Time"), "0 min 12 s");
    StopRoulette();
    game->Tap("RouletteSkip");
    game->WaitForMenu();
    // 100 from the threshold and 25 from the roulette's reward for 12 seconds, unmultiplied
    // because of the skip.
    EXPECT_EQ(coins(), 100 + 25);
    EXPECT_EQ(diamonds(), 7);

    game->StartEndlessMode();
    surviveFor(6.5f);
    game->Tap("SurvivedSkip");
    StopRoulette();
    // The threshold at 5 was paid in the first run, so this one brings only its reward of 10 times
    // the sector: 30 for a sector of 3.
    const int prize = Multiplier() * 10;
    game->Tap("RouletteTake");
    game->WaitForMenu();
    EXPECT_EQ(coins(), 125 + prize);
    // The shorter second run leaves the best time alone.
    EXPECT_EQ(Preferences::current().GetInt(SavedKeys::kBestResult), 12);
}

}  // namespace
}  // namespace support
