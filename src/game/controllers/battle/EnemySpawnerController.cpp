/*
 * Turns the level's waves into an enemy spawner on the game context, once, on the first frame. A
 * campaign hands over all of its waves without their empty entries; an endless run hands over one
 * generated wave and the spawn points. After that, each frame only draws the debug spheres.
 */
#include "game/controllers/battle/EnemySpawnerController.h"

#include <algorithm>
#include <utility>

#include "engine/render/DebugDraw.h"
#include "game/managers/LevelManager.h"
#include "game/world/Contexts.h"

namespace Game {

EnemySpawnerController::EnemySpawnerController(EnemySpawnerControllerFields fields)
    : EnemySpawnerControllerFields(std::move(fields)) {}

void EnemySpawnerController::OnFirstFrame() {
    if (LevelManager::instance->endlessMode()) {
        StartEndlessWaves();
    } else {
        StartCampaignWaves();
    }
}

void EnemySpawnerController::OnFrame() {
    if (!DebugDraw::kEnabled) return;
    for (const auto& point : SpawnPoints()) {
        if (point) DebugDraw::WireSphere(point->position(), _spawnRange, Color::Hex(0xff0000));
    }
}

void EnemySpawnerController::StartCampaignWaves() {
    for (EnemyWave& wave : _enemyWaves) {
        // Entries with a count of 0 or less are dropped from _enemyWaves itself; a wave left
        // without units stays in the list.
        std::erase_if(wave.units, [](const EnemyWave::Units& entry) { return entry.count <= 0; });
    }
    Contexts::sharedInstance().game.SetEnemySpawner(_enemyWaves, _spawnRange, 0.0f, _showTimer);
}

void EnemySpawnerController::StartEndlessWaves() {
    const auto spawnPoints = SpawnPoints();
    const std::vector firstWave{LevelManager::instance->GetEndlessModeEnemyWave(0, spawnPoints)};
    GameEntity spawner = Contexts::sharedInstance().game.SetEnemySpawner(firstWave, _spawnRange, 0.0f, _showTimer);
    spawner.AddEndlessEnemySpawner(0, spawnPoints);
}

std::vector<Handle<SceneObject>> EnemySpawnerController::SpawnPoints() const {
    std::vector<Handle<SceneObject>> spawnPoints;
    for (const EnemyWave& wave : _enemyWaves) {
        // A linear search keeps the order of the waves, which a sorted set would lose.
        if (std::ranges::count(spawnPoints, wave.spawnPoint) == 0) spawnPoints.push_back(wave.spawnPoint);
    }
    return spawnPoints;
}

}  // namespace Game
