// One wave of enemies, authored or generated, together with how far it has been spawned.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
}

namespace Game {

struct UnitSettings;

struct EnemyWave {
    struct Units {
        const UnitSettings* unitSettings = nullptr;
        int count = 0;
        int spawned = 0;
        float timeToSpawn = 0;
    };

    std::vector<Units> units{};
    Handle<SceneObject> spawnPoint{};
    float spawnDelay = 0;  // seconds between two units of one kind
    float startTime = 0;   // on the spawner's wave clock
};

}  // namespace Game
