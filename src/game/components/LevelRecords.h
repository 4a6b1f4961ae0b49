// The records of the level as a whole, of its input and of its camera.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/EnemyWave.h"

namespace engine {
class Camera;
}

namespace Game {

struct Level {
    int id = 0;
    float castleDamage = 0;  // all that the castle has taken, as a fraction of its structure; repairs do not lower it
};

struct EnemySpawner {
    std::vector<EnemyWave> enemyWaves{};
    float spawnRange = 0;
    float timer = 0;  // the wave clock
    bool showTimer = false;
};

struct EndlessEnemySpawner {
    int waveNumber = 0;  // of the latest generated wave
    std::vector<Handle<SceneObject>> spawnPoints{};
};

struct JoystickPosition {
    Vec2 position{};
};

struct MainCamera {
    Handle<Camera> camera{};
};

}  // namespace Game
