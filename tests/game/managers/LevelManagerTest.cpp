/*
 * Takes the game from the menu into levels and back, and checks what restart, next level, return
 * and unload leave behind. Most tests enter a level, ask the manager for a transition, step until
 * it has ended, and then compare the saved keys, the clock or a Census of objects, loads and
 * entities. Two of them repeat this for each frame of about a second after entering, because a
 * request may come at any moment of the level's start.
 */
#include "game/managers/LevelManager.h"

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/utils/ShownObjects.h"
#include "support/Census.h"
#include "support/GameTest.h"

namespace support {
namespace {

constexpr int kLevel = 9;
constexpr int kFramesInASecond = 30;

class LevelManagerTest : public GameTest {
protected:
    LevelManagerTest() { game->WaitForMenu(); }

    static LevelManager& manager() { return *LevelManager::instance; }
    // Gives -1 for a key that was never saved.
    static int Saved(std::string_view key) { return Preferences::current().GetInt(key, -1); }

    // Returns that many frames after the level scene has woken.
    void EnterLevel(int frames) {
        manager().LoadLevel(kLevel);
        game->Step(1 + frames);
    }

    void WaitForNextStart() {
        game->Step();
        game->WaitForLevel();
        game->Step(2);
    }
};

TEST_F(LevelManagerTest, RestartAndNextLevelEndInAFreshLevelWheneverTheyAreAskedFor) {
    int sceneLoads = 0;
    const Tracked listener;
    Scene::current().loaded.Add(listener, [&sceneLoads](int) { ++sceneLoads; });

    for (const int levelId : {kLevel, kLevel + 1}) {
        // Empty in the first pass, which therefore compares the census with itself; each later
        // pass is held against the one before it.
        std::optional<Census> fresh;
        for (int frame = 0; frame <= kFramesInASecond; ++frame) {
            SCOPED_TRACE(fmt::format("to level {} at frame {}", levelId, frame));
            EnterLevel(frame);
            // Entering the level loads a scene, so the count is cleared here. A restart or a next
            // level must then reuse that scene and load none.
            sceneLoads = 0;
            levelId == kLevel ? manager().RestartLevel() : manager().NextLevel();
            WaitForNextStart();

            EXPECT_EQ(sceneLoads, 0);
            EXPECT_EQ(world().level().id, levelId);
            EXPECT_EQ(Saved(SavedKeys::kLastLevel), levelId);
            EXPECT_EQ(Census().loads, fresh.value_or(Census()).loads);
            EXPECT_EQ(Census().entities, fresh.value_or(Census()).entities);
            fresh.emplace();
        }
    }
}

TEST_F(LevelManagerTest, ReturnAndUnloadEndInTheMenuWithNothingLeftWheneverTheyAreAskedFor) {
    int returns = 0;
    const Tracked listener;
    manager().returnToCampaignMode.Add(listener, [&returns] { ++returns; });

    for (const bool toCampaign : {false, true}) {
        std::optional<Census> menu;
        for (int frame = 0; frame <= kFramesInASecond; ++frame) {
            SCOPED_TRACE(fmt::format("to the campaign: {}, at frame {}", toCampaign, frame));
            EnterLevel(frame);
            returns = 0;
            // Leaving must work with the clock stopped, and must set the time scale back to 1.
            Clock::current().setTimeScale(0);
            toCampaign ? manager().ReturnToCampaignMode() : manager().UnloadLevel();
            game->WaitForMenu();

            EXPECT_EQ(returns, toCampaign ? 1 : 0);
            EXPECT_EQ(Clock::current().timeScale(), 1);
            // Only the object count needs a baseline, taken from the previous visit to the menu;
            // no load or entity may remain at all.
            EXPECT_EQ(Census(), (Census{.objects = menu.value_or(Census()).objects, .loads = 0, .entities = 0}));
            menu.emplace();
        }
    }
}

TEST_F(LevelManagerTest, OneTransitionRunsAtATime) {
    game->StartLevel(kLevel);
    manager().ReturnToCampaignMode();
    // This request in the same frame and the next one a frame later both lose to the return. The
    // saved place is then 10, the level after kLevel.
    manager().RestartLevel();
    game->Step();
    manager().NextLevel();
    game->WaitForMenu();
    EXPECT_EQ(Saved(SavedKeys::kLastLevel), 10);
    EXPECT_EQ(Saved(SavedKeys::kLastChapter), 1);

    manager().ReturnToCampaignMode();  // too late, and must not leave the guard up
    game->StartLevel(1);
    manager().NextLevel();
    // The second call must be ignored: from level 1 the game goes to 2, not 3.
    manager().NextLevel();
    WaitForNextStart();
    EXPECT_EQ(world().level().id, 2);
}

TEST_F(LevelManagerTest, ARestartGivesBackTheStockTheClockAndTheRevive) {
    game->StartLevel(kLevel);
    game->Run(2);
    manager().levelData().resources = {};
    manager().Revive();
    // Reviving twice must still leave a single Revive entity.
    manager().Revive();
    EXPECT_EQ(world().GetGroup(GameMatcher::Revive).count(), 1);
    EXPECT_GT(manager().levelDuration(), 2);

    manager().RestartLevel();
    WaitForNextStart();
    EXPECT_FALSE(manager().revived());
    EXPECT_LT(manager().levelDuration(), 1);
    EXPECT_EQ(manager().levelData().resources, game->catalog().game.startedResources);
}

TEST_F(LevelManagerTest, LeavingEndsThoughObjectsAreStillAskedFor) {
    game->StartLevel(kLevel);
    manager().UnloadLevel();
    game->RunUntil(
        [this] {
            if (game->scene() != Scenes::kLevel) return true;
            // Each check made in the level adds another object with a death effect of 5, so
            // leaving within the limit of 1 can't wait for effects to end or for requests to stop.
            CreateShownEntity(world(), game->catalog().game.bannerVfxAsset).AddDeathEffect({.duration = 5});
            return false;
        },
        1, "the menu");
    EXPECT_EQ(Census().loads, 0u);
    EXPECT_EQ(Census().entities, 0);
}

TEST_F(LevelManagerTest, ALevelOrHeroThatFailsToLoadLeadsBackToTheMenu) {
    const GameSettings& settings = game->catalog().game;
    for (const AssetReference& broken : {settings.levels[kLevel], settings.heroes[0]->assetReference}) {
        // Assigning a new predicate mends the asset broken in the pass before, so each pass
        // expects exactly one error.
        Assets::current().shouldFail = [broken](const AssetReference& reference) { return reference == broken; };
        EnterLevel(1);
        game->WaitForMenu();
        EXPECT_THAT(game->TakeErrors(), testing::ElementsAre("[AddressableAssetSystem] Error asset loading: '" +
                                                             broken.subObjectName() + "'"));
        EXPECT_EQ(Census().loads, 0u);
    }
}

TEST_F(LevelManagerTest, TheEndlessModeDrawsItsLevelAndSavesNoPlaceInTheCampaign) {
    // Hero 99 is stored as the choice, yet the level must start with hero 0.
    Preferences::current().SetInt(SavedKeys::kSelectedHero, 99);
    game->StartEndlessMode();
    EXPECT_THAT(game->catalog().endlessMode.levels, testing::Contains(world().level().id));
    EXPECT_EQ(Saved(SavedKeys::kLastLevel), -1);
    EXPECT_EQ(world().hero().id, 0);
}

TEST_F(LevelManagerTest, ReviveAndTheTransitionsAreRefusedOnceTheLevelIsLeft) {
    game->StartLevel(kLevel);
    manager().UnloadLevel();
    manager().Revive();
    EXPECT_FALSE(manager().revived());
    game->WaitForMenu();

    Preferences::current().SetInt(SavedKeys::kLastLevel, 3);
    for (const auto transition :
         {&LevelManager::RestartLevel, &LevelManager::NextLevel, &LevelManager::ReturnToCampaignMode}) {
        (manager().*transition)();
        // Two frames let a wrongly accepted transition show itself in the scene, the saved level
        // or the entities.
        game->Step(2);
        EXPECT_EQ(game->scene(), Scenes::kMainMenu);
        EXPECT_EQ(Saved(SavedKeys::kLastLevel), 3);
        EXPECT_EQ(Census().entities, 0);
    }
}

}  // namespace
}  // namespace support
