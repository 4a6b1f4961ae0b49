// The records that a building carries while it is built, upgraded or at work.
#pragma once

#include "engine/assets/SharedAssets.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Game {

class GateController;
struct UnitSettings;

struct Construction {
    float timer = 0;  // elapsed
};

struct Upgrading {
    float timer = 0;  // elapsed
};

struct Gate {
    Handle<GateController> gateController{};
    bool isOpen = false;
    float timer = 0;  // left of the doors' swing, during which they do not change again
};

struct HealZone {
    float sqrRange = 0;
};

struct ResourcesProduction {
    float timer = 0;  // since the last income
};

struct SoldierProduction {
    const UnitSettings* unitSettings = nullptr;
    Vec3 spawnPosition{};
    float duration = 0;
    float timer = 0;      // elapsed
    int infinity = -1;    // the production entry that repeats, or -1 for a single unit
    bool paused = false;  // a repeating request that waits to be paid
};

// A request, on an entity of its own, to repaint every building's flag.
struct UpdateBuildingFlags {
    TextureRef flagsTexture{};
    Vec2 offset{};
};

}  // namespace Game
