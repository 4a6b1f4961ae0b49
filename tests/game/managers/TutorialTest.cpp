#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/managers/LevelManager.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/Fighters.h"
#include "game/utils/Nearest.h"
#include "game/utils/Upgrades.h"
#include "support/GameTest.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Battlefield.h"

namespace support {
namespace {

using Step = TutorialStep;

class TutorialTest : public GameTest {
protected:
    static bool IsDone(TutorialStep step) { return TutorialManager::IsStepCompleted(step); }

    static TutorialStep RunningStep() {
        int step = 0;
        while (IsDone(static_cast<TutorialStep>(step))) ++step;
        return static_cast<TutorialStep>(step);
    }

    static bool ShowsAnything() {
        return std::ranges::any_of(std::array{"TutorialMessage", "TutorialJoystick", "TutorialHand0", "TutorialHand1"},
                                   IsShown);
    }

    // Calls `meddle` before each of the player's moves.
    void PlayUntil(
        const std::function<bool()>& done, const std::function<void()>& meddle = [] {}) {
        constexpr double kPatience = 600;
        AutoPlayer player(*game);
        for (const double end = Clock::current().time() + kPatience; !done(); player.Act()) {
            if (Clock::current().time() > end || IsLevelOver(*game)) {
                throw std::runtime_error(fmt::format("The tutorial got no further than {}.", NameOf(RunningStep())));
            }
            meddle();
        }
    }

    void Finish(const std::function<void()>& meddle = [] {}) {
        PlayUntil([] { return IsDone(Step::KillEnemies); }, meddle);
        game->WaitFor("WinPopUp");
        EXPECT_FALSE(ShowsAnything());
    }
};

TEST_F(TutorialTest, IsFinishedByFollowingTheHandAndAgainInTheSameRun) {
    std::vector<std::string> events;
    LocalServices::current().analytics.sent.Add([&](const AnalyticsEvent& event) { events.push_back(event.name); });
    const TutorialSettings& settings = game->catalog().tutorial;

    for (int play = 1; play <= 2; ++play) {
        game->StartLevel(0);
        std::vector<std::string> messages;
        std::set<TutorialStep> fought;
        Finish([&] {
            if (!world().GetGroup(kLivingEnemies).empty()) fought.insert(RunningStep());
            if (IsShown("TutorialText")) messages.push_back(TextOf("TutorialText"));
        });
        messages.erase(std::unique(messages.begin(), messages.end()), messages.end());

        EXPECT_THAT(
            messages,
            testing::ElementsAre(settings._buildText, settings._fightText, settings._healText,
                                 settings._buildBarrackText, settings._unitProductionText, settings._limitUnitsText,
                                 settings._bannerOnText, settings._bannerOffText, settings._buildingRepairText,
                                 settings._buildingMineText, settings._buildingUpgradeText, settings._killEnemiesText));
        EXPECT_THAT(fought, testing::ElementsAre(Step::Fight, Step::KillEnemies));
        EXPECT_EQ(std::ranges::count(events, "tutorial_begin"), play);
        EXPECT_EQ(std::ranges::count(events, "tutorial_complete"), play);
        EXPECT_FALSE(IsDone(Step::AdvancedHireGeneral));
        LevelManager::instance->UnloadLevel();
        game->WaitForMenu();
    }
    Quit();
}

TEST_F(TutorialTest, IsFinishedByAPlayerWhoFirstWastesAllThatCanBeSpent) {
    game->StartLevel(0);
    // Presses whatever can be pressed, on the screen or not, except what the lessons will ask for.
    const auto squander = [] {
        for (GameEntity building : world().GetGroup(GameMatcher::Building)) {
            for (const auto& button : ControllerOf(building).object().GetAllInTree<Button>(Search::ActiveOnly)) {
                if (button->interactable() && button->object().name() != "Build") button->click();
            }
        }
    };
    for (int second = 0; second < 120; ++second) {
        squander();
        game->Run(1);
    }
    Finish(squander);
}

TEST_F(TutorialTest, AMouseButtonCompletesTheFirstStepAndLaterPlotsWaitForTheirLesson) {
    game->StartLevel(0);
    game->Run(1);
    EXPECT_TRUE(IsShown("TutorialJoystick"));
    Pointers::current().Push({.device = PointerDevice::Mouse, .phase = PointerPhase::Down, .position = {270, 100}});
    game->Step();
    EXPECT_EQ(RunningStep(), Step::Build);

    std::vector<BuildingType> offered;
    for (GameEntity building : world().GetGroup(GameMatcher::Building)) {
        if (ControllerOf(building).buildButton()->activeAndEnabled()) offered.push_back(ControllerOf(building).type());
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAre(BuildingType::Farm, BuildingType::LumberMill));
}

// A newcomer taps where the hand points, which may be the price beneath the button that it teaches: that builds too.
TEST_F(TutorialTest, ATapOnThePriceThatTheHandPointsAtBuilds) {
    game->StartLevel(0);
    PlayUntil([] { return RunningStep() == Step::Build; });
    game->Step(10);
    const BuildingController& mill = *WidgetNamed("TutorialHand1").Get<TutorialHandController>()->targetBuilding();
    ASSERT_EQ(mill.type(), BuildingType::LumberMill);
    game->Tap(CenterOf(*mill.buildButton()->object().parent()->Find("Cost")));
    EXPECT_EQ(mill.level(), BuildingLevel::Construction);
}

// The heal step shows where to walk: its hand points at the castle itself, not at the upgrade that a full stock lets
// the castle offer then, which a newcomer would press.
TEST_F(TutorialTest, TheHealStepPointsAtTheCastleAndNotAtWhatItOffers) {
    Screen::current().Resize(600, 1024);
    game->StartLevel(0);
    PlayUntil([] { return RunningStep() == Step::Heal && IsShown("TutorialHand0"); });
    LevelManager::instance->levelData().resources += {.gold = 999, .food = 999, .wood = 999, .stone = 999};
    game->Step(3);
    ASSERT_TRUE(IsShown("TutorialHand0"));
    const BuildingController& castle = ControllerOf(world().castleEntity());
    const Handle<Button> upgrade = castle.upgradeButton();
    ASSERT_TRUE(upgrade->object().activeInScene() && upgrade->interactable());

    const Vec2 tip(WidgetNamed("TutorialHand0").Find("Bob")->Find("hand")->position());
    const Vec2 point(Camera::main()->WorldToScreenPoint(castle.object().position()));
    const Rect offer = upgrade->object().parent()->Get<UiRect>()->screenRect();
    const float fromOffer = glm::length(glm::max(glm::max(offer.min() - tip, tip - offer.max()), Vec2(0)));
    // The fingertip touches the castle's point, from beside the upgrade, and not the upgrade from its far side.
    EXPECT_LT(glm::distance(tip, point), fromOffer);
}

TEST_F(TutorialTest, TheHandFollowsAResizeAndPointsAtWhatIsBehindTheCamera) {
    game->StartLevel(0);
    game->Tap({270, 100});
    TutorialHandController& hand = *WidgetNamed("TutorialHand0").Get<TutorialHandController>();
    SceneObject& target = Scene::current().Create("Target");
    hand.SetTarget(target);
    Screen::current().Resize(1280, 720);

    target.setPosition({-5, 0, 0});
    game->Step(2);
    EXPECT_LT(
        glm::distance(Vec2(hand.object().position()), Vec2(Camera::main()->WorldToScreenPoint(target.position()))), 1);
    EXPECT_LT(hand.object().up().x, -0.99f);

    target.setPosition({0, 0, -300});
    game->Step();
    EXPECT_LT(glm::distance(Vec2(hand.object().position()), Vec2(640, 0)), 1);
    EXPECT_LT(hand.object().up().y, -0.99f);
}

TEST_F(TutorialTest, TheEleventhLevelPaysForAGeneralAtEveryStartAndWaitsUntilOneIsHired) {
    const Catalog& catalog = game->catalog();
    const Resources& price = catalog.tutorial._generalUnitSettings->productionCost;
    game->StartLevel(10);
    LevelManager::instance->RestartLevel();
    game->WaitForLevel();
    EXPECT_EQ(LevelManager::instance->levelData().resources,
              (catalog.game.startedResources + Resources{.gold = price.gold, .food = price.food}));
    EXPECT_EQ(TextOf("TutorialText"), catalog.tutorial._advancedHireGeneralText);

    game->Tap(*WidgetNamed("TutorialHand0").Get<TutorialHandController>()->target());
    game->Step();
    EXPECT_EQ(TextOf("TutorialText"), catalog.tutorial._advancedGeneralInfoText);
    EXPECT_FALSE(IsDone(Step::AdvancedHireGeneral));

    PlayUntil([] { return IsDone(Step::AdvancedHireGeneral); });
    EXPECT_FALSE(ShowsAnything());
}

// The first fight as a newcomer plays it.
class FirstFightTest : public TutorialTest {
protected:
    // Time enough for the raiders to come up the road and fall.
    static constexpr float kFightSeconds = 40;

    // Plays the lessons before the fight as the hand shows them, on a screen of that `size`. While the farm and the
    // mill go up the hero may take a few steps `astray`, and then faces that way when the raiders come. Returns as the
    // raiders are sent.
    GameEntity ReachTheFight(Vec2 size, Vec2 astray) {
        Screen::current().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        game->StartLevel(0);
        PlayUntil(
            [] { return RunningStep() == Step::Build && !IsShown("TutorialHand0") && !IsShown("TutorialHand1"); });
        if (astray != Vec2(0)) {
            game->Steer(astray);
            game->Run(0.4f);
            game->LetGo();
        }
        game->RunUntil([] { return RunningStep() == Step::Fight; }, 30, "the fight");
        return world().heroEntity();
    }

    static bool FightIsOver(GameEntity hero) { return RunningStep() != Step::Fight || hero.hasDeath(); }

    // Goes for the nearest raider and turns to one in reach, as the message asks, for at most `seconds`. Returns the
    // lowest health that the hero fell to.
    int MeetTheRaiders(GameEntity hero, float seconds) {
        constexpr int kFramesAMove = 4;
        const GameGroup enemies = LivingEnemies();
        int lowest = hero.unit().health;
        for (int frames = 0; !FightIsOver(hero) && frames * GameDriver::kStep < seconds; frames += kFramesAMove) {
            const GameEntity foe =
                Nearest(enemies, [&](GameEntity enemy) { return DistanceBetween(PlaceOf(enemy), PlaceOf(hero)); });
            Vec2 way(0);
            if (foe && !IsInAttackRange(hero, foe)) {
                way = WayToward(hero, PlaceOf(foe));
            } else if (foe && AngleOffFacing(hero, PlaceOf(foe)) > UnitSettingsOf(hero).attackAngle * 0.5f) {
                way = Normalized(OnGround(PlaceOf(foe) - PlaceOf(hero))) * 0.35f;
            }
            if (way == Vec2(0)) {
                game->LetGo();
            } else {
                game->Steer(way);
            }
            game->Step(kFramesAMove);
            lowest = std::min(lowest, hero.unit().health);
        }
        game->LetGo();
        return lowest;
    }

    static int PipsOf(GameEntity hero) {
        const int scale = std::max(UnitSettingsOf(hero).healthBarScale, 1);
        return (hero.unit().health + scale - 1) / scale;
    }

    // Records the health that the hero kept under `name`.
    void ExpectTheWaveBeaten(GameEntity hero, const std::string& name) const {
        ASSERT_FALSE(hero.hasDeath());
        EXPECT_EQ(RunningStep(), Step::Heal);
        EXPECT_EQ(TextOf("TutorialText"), game->catalog().tutorial._healText);
        EXPECT_TRUE(LivingEnemies().empty());
        for (const auto& entry : world().enemySpawner().enemyWaves.front().units) EXPECT_EQ(entry.spawned, entry.count);
        RecordProperty(name, PipsOf(hero));
    }
};

// At the sizes of a small phone, a window and a tall phone.
class TutorialFightTest : public FirstFightTest, public testing::WithParamInterface<Vec2> {
protected:
    GameEntity ReachTheFight(Vec2 astray) { return FirstFightTest::ReachTheFight(GetParam(), astray); }
    void ExpectTheWaveBeaten(GameEntity hero) const {
        FirstFightTest::ExpectTheWaveBeaten(hero, fmt::format("pips{}x{}", GetParam().x, GetParam().y));
    }
};

TEST_P(TutorialFightTest, AHeroWhoStandsStillIsWoundedButLives) {
    // Where the lessons left him, and a few steps down the road.
    for (const Vec2& astray : {Vec2(0), Vec2(0, -1)}) {
        SCOPED_TRACE(fmt::format("astray ({}, {})", astray.x, astray.y));
        const GameEntity hero = ReachTheFight(astray);
        game->RunUntil([hero] { return FightIsOver(hero); }, 120, "the end of the fight");
        ExpectTheWaveBeaten(hero);
        LevelManager::instance->UnloadLevel();
        game->WaitForMenu();
    }
}

TEST_P(TutorialFightTest, AHeroWhoWalksUpToTheRaidersBeatsThemWithHealthToSpare) {
    // His back is to the road as the raiders come; he turns and goes to meet them.
    const GameEntity hero = ReachTheFight(Vec2(0, 1));
    const int lowest = MeetTheRaiders(hero, kFightSeconds);
    ExpectTheWaveBeaten(hero);
    EXPECT_GT(lowest * 2, FullHealth(hero));
    RecordProperty("lowest", lowest);
}

TEST_P(TutorialFightTest, AHeroWhoSetsOutLateLives) {
    // He reads the message twice, and the raiders are nearly upon him when he goes to meet them.
    constexpr float kLate = 8;
    const GameEntity hero = ReachTheFight(Vec2(0));
    game->Run(kLate);
    RecordProperty("lowest", MeetTheRaiders(hero, kFightSeconds - kLate));
    ExpectTheWaveBeaten(hero);
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, TutorialFightTest,
                         testing::Values(Vec2(540, 960), Vec2(1280, 720), Vec2(1080, 2400)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// A hero who never moves once the raiders are sent: metres down the road from where the lessons left him, and the
// degrees of his facing, turned from +z toward +x. Whichever way his back is turned, the raiders must fall in time.
class StandingFightTest : public FirstFightTest, public testing::WithParamInterface<std::tuple<float, int>> {};

TEST_P(StandingFightTest, TheRaidersFallAndTheHeroLives) {
    const auto [metresDown, facing] = GetParam();
    // On a laptop's screen, on which a newcomer lost this fight.
    const GameEntity hero = ReachTheFight({1366, 768}, Vec2(0));
    SceneObject& body = *ObjectOf(hero);
    const Vec2 down = Normalized(OnGround(game->catalog().tutorial._spawnPosition - body.position())) * metresDown;
    body.setPosition(body.position() + Vec3(down.x, 0, down.y));
    body.setRotation(Yaw(static_cast<float>(facing)));

    ASSERT_TRUE(game->TryRunUntil([hero] { return FightIsOver(hero); }, kFightSeconds)) << "The raiders still stand.";
    ExpectTheWaveBeaten(hero, "pips");
}

INSTANTIATE_TEST_SUITE_P(ThreePlacesEightFacings, StandingFightTest,
                         testing::Combine(testing::Values(0.0f, 3.0f, 6.0f), testing::Range(0, 360, 45)),
                         [](const auto& info) {
                             return fmt::format("{}mDownFacing{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

class InterruptedTutorialTest : public TutorialTest, public testing::WithParamInterface<TutorialStep> {
protected:
    // Plays into the step, as far as its enemies or its last highlight, and leaves the level there.
    void LeaveInside(TutorialStep step, void (LevelManager::*leave)()) {
        PlayUntil([step] {
            if (step == Step::Fight || step == Step::KillEnemies)
                return RunningStep() == step && !IsShown("TutorialHand0") && !world().GetGroup(kLivingEnemies).empty();
            return RunningStep() == step &&
                   (step != Step::UnitProduction || world().GetGroup(GameMatcher::Banner).count() > 0);
        });
        // The step must not end while the level empties, even if all that it waits for is an empty field.
        if (step == Step::Fight || step == Step::KillEnemies) OutlastTimedWaits();
        std::invoke(leave, *LevelManager::instance);
        game->Step();
        EXPECT_FALSE(ShowsAnything());
        EXPECT_EQ(WidgetNamed("BannerToggle").Find("Face")->Get<Image>()->color(), kWhite);
        game->Step();
        EXPECT_EQ(RunningStep(), step);
    }

private:
    void OutlastTimedWaits() {
        world().heroEntity().unit().health = 1'000'000;
        world().GetGroup(kLivingEnemies).first().unit().health = 1'000'000;
        game->Run(20);
    }
};

TEST_P(InterruptedTutorialTest, StartsOverAfterARestartAndAfterAVisitToTheMenu) {
    game->StartLevel(0);
    LeaveInside(GetParam(), &LevelManager::RestartLevel);
    game->WaitForLevel();
    EXPECT_EQ(RunningStep(), Step::Move);
    Finish();

    LevelManager::instance->RestartLevel();
    game->WaitForLevel();
    LeaveInside(GetParam(), &LevelManager::UnloadLevel);
    game->WaitForMenu();
    game->StartLevel(0);
    EXPECT_EQ(RunningStep(), Step::Move);
    Finish();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedTutorialTest,
                         testing::Values(Step::Move, Step::Build, Step::Fight, Step::Heal, Step::UnitProduction,
                                         Step::BuildingRepair, Step::BuildingUpgrade, Step::KillEnemies),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace support
