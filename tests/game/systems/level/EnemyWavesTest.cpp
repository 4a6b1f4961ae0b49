/*
 * Checks when enemy waves spawn, where they appear and what the countdown shows, in a small
 * campaign level and in endless mode. Tests add waves before starting the level, then advance to
 * moments on the spawner's own timer and count the enemies there.
 */
#include "game/controllers/hud/EnemyWaveTimerController.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

class EnemyWavesTest : public StrongholdTest {
protected:
    void AddWave(float startTime, float spawnDelay, int raiders, int poachers = 0) {
        // The road is borrowed from the level's first wave, so the list must not be empty. Both
        // kinds are listed even when a count is 0.
        level.waves.push_back({startTime,
                               spawnDelay,
                               level.waves[0].road,
                               {{&catalog->units.at("raider"), raiders}, {&catalog->units.at("poacher"), poachers}}});
    }

    void RunToWaveTime(float seconds) {
        game->RunUntil([seconds] { return world().enemySpawner().timer >= seconds; }, seconds + 1);
    }

    static GameGroup spawned() { return world().GetGroup(GameMatcher::Enemy); }

    static std::string Countdown() {
        const auto widget = Scene::current().Find<EnemyWaveTimerController>();
        return widget ? widget->object().GetInTree<Text>()->text() : "hidden";
    }
};

TEST_F(EnemyWavesTest, WavesAndTheirKindsComeSideBySideAroundTheSpawnPoint) {
    AddWave(2, 1, 3, 1);
    AddWave(2, 0, 4);
    Start();
    // At 2.0 one raider of each wave and the poacher appear: 3. By 2.5 the wave without delay has
    // sent its other three, one after another: 6. The slower wave adds raiders at 3 and 4, making
    // 7 and 8.
    for (const auto& [time, count] : {std::pair{1.9f, 0}, {2.0f, 3}, {2.5f, 6}, {3.5f, 7}, {6.0f, 8}}) {
        RunToWaveTime(time);
        EXPECT_EQ(spawned().count(), count) << "at " << time;
    }
    EXPECT_EQ(world().GetGroup(GameMatcher::TrackArrow).count(), 8);
    for (GameEntity enemy : spawned()) {
        const Vec3 start = enemy.addressablesAsset().startedPosition;
        EXPECT_LE(glm::distance(Vec2(start.x, start.z), level.waves[0].road->spawnPoint()), Road::kSpawnRange);
    }
}

TEST_F(EnemyWavesTest, ARestartedLevelCountsItsWavesAfresh) {
    AddWave(0, 0, 2);
    Start();
    game->Run(1);
    LevelManager::instance->RestartLevel();
    game->Run(2);
    // Two means that the first run's raiders went with the old level and that the wave came again.
    EXPECT_EQ(spawned().count(), 2);
}

TEST_F(EnemyWavesTest, TheCountdownShowsOnlyTheLastSecondsBeforeAWave) {
    catalog->game.showEnemyWaveTimerMaxValue = 3;
    AddWave(5, 0, 1);
    AddWave(7, 0, 1);
    Start();
    // Seconds left are rounded up: at 2.1 the wave at 5 is 2.9 s off and reads "03", while at 1.5
    // it is 3.5 s off, above the maximum of 3. At 5.1 the wave at 7 takes over with "02".
    for (const auto& [time, text] :
         {std::pair{1.5f, "hidden"}, {2.1f, "03"}, {4.5f, "01"}, {5.1f, "02"}, {7.0f, "hidden"}}) {
        RunToWaveTime(time);
        EXPECT_EQ(Countdown(), text) << "at " << time;
    }
}

TEST_F(EnemyWavesTest, EndlessWavesFollowEachOtherDownTheRoadsInTurn) {
    catalog->endlessMode.levels = {42};
    catalog->endlessMode.waveDelay = 2;
    catalog->endlessMode.startDifficulty = 2;
    catalog->endlessMode.addDifficultyPerWave = 0;
    Launch({.catalog = catalog});
    game->StartEndlessMode();
    const auto roads = world().enemySpawnerEntity().endlessEnemySpawner().spawnPoints;
    ASSERT_EQ(roads.size(), 3u);

    for (int wave = 0; wave < 4; ++wave) {
        // Sampling at 1, 3, 5 and 7 falls midway between waves 2 s apart, so the counts are 0, 2,
        // 4 and 6.
        RunToWaveTime(2.0f * static_cast<float>(wave) + 1);
        EXPECT_EQ(spawned().count(), 2 * wave);
        // The front entry is the wave still to come; the fourth one wraps round to the first road.
        EXPECT_EQ(world().enemySpawner().enemyWaves.at(0).spawnPoint, roads[wave % 3]);
    }
}

}  // namespace
}  // namespace support
