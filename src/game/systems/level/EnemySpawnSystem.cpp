/*
 * Advances the spawner's clock and, for each wave whose start time has come, counts down every
 * unit entry separately. A spawned enemy is an entity with a request for its object, and a second
 * entity carries its arrow. The progress is kept in the wave entries themselves, where
 * GameOverSystem reads it to tell whether all enemies have come.
 */
#include "game/systems/level/EnemySpawnSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/managers/LevelManager.h"
#include "game/utils/ShownObjects.h"

namespace Game {

namespace {

// Even along the radius, and so denser toward the middle.
Vec3 RandomOffset(float range) {
    const float angle = Random::current().Range(0.0f, 360.0f);
    const float distance = Random::current().Range(0.0f, range);
    return Yaw(angle) * kForward * distance;
}

// The number is raised before it is used, so a stored 0 asks for wave 1.
EnemyWave NextEndlessWave(EndlessEnemySpawner& endless) {
    return LevelManager::instance->GetEndlessModeEnemyWave(++endless.waveNumber, endless.spawnPoints);
}

}  // namespace

EnemySpawnSystem::EnemySpawnSystem(GameContext& context, const GameSettings& gameSettings)
    : _context(context), _gameSettings(gameSettings) {}

void EnemySpawnSystem::Execute() {
    GameEntity entity = _context.enemySpawnerEntity();
    if (!entity) return;
    EnemySpawner& spawner = entity.enemySpawner();
    spawner.timer += DeltaTime();

    for (EnemyWave& wave : spawner.enemyWaves) {
        if (spawner.timer < wave.startTime) continue;
        // Advance still returns true on the run that spawns the last enemy, so the next endless
        // wave replaces this one a run later. Without the endless component, finished waves stay
        // in the list.
        if (!Advance(wave, spawner.spawnRange) && entity.hasEndlessEnemySpawner()) {
            spawner.enemyWaves = {NextEndlessWave(entity.endlessEnemySpawner())};
            // The assignment has replaced the list being looped over, so the loop must not go on.
            return;
        }
    }
}

bool EnemySpawnSystem::Advance(EnemyWave& wave, float spawnRange) {
    // The spawn point goes with the level's object, which a level that is being left releases before its spawner.
    if (!wave.spawnPoint) return true;

    bool unfinished = false;
    for (EnemyWave::Units& entry : wave.units) {
        if (entry.spawned >= entry.count) continue;
        unfinished = true;
        entry.timeToSpawn -= DeltaTime();
        if (entry.timeToSpawn > 0) continue;
        Spawn(*entry.unitSettings, wave.spawnPoint->position() + RandomOffset(spawnRange));
        // Adding the delay, rather than setting it, carries the overshoot along: with a delay of 2
        // and a countdown at -0.1, the next enemy comes after 1.9. Each entry spawns at most one
        // enemy per run.
        entry.timeToSpawn += wave.spawnDelay;
        ++entry.spawned;
    }
    return unfinished;
}

void EnemySpawnSystem::Spawn(const UnitSettings& settings, Vec3 position) {
    GameEntity enemy = _context.CreateEntity();
    enemy.setEnemy(true);
    enemy.AddUnit(&settings, settings.health, GameEntity());
    RequestObject(enemy, settings.assetReference, position);
    CreateShownEntity(_context, _gameSettings.enemyTrackArrowAsset).AddTrackArrow(enemy);
}

}  // namespace Game
