// Holds a level's authored waves and sets the spawner up from them when the level comes alive. An endless run uses only
// their spawn points.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/EnemyWave.h"

namespace Game {

struct EnemySpawnerControllerFields {
    std::vector<EnemyWave> _enemyWaves{};
    float _spawnRange = 0;
    bool _showTimer = false;
};

class EnemySpawnerController : public Component, private EnemySpawnerControllerFields {
public:
    explicit EnemySpawnerController(EnemySpawnerControllerFields fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartCampaignWaves();
    void StartEndlessWaves();
    // Each once, in the order of the waves.
    std::vector<Handle<SceneObject>> SpawnPoints() const;
};

}  // namespace Game
