// One level, from assets/levels/: what stands or may be built on its map, and the waves that come.
#pragma once

#include <vector>

#include "content/levels/Map.h"
#include "game/data/EnemyWave.h"
#include "game/data/Enums.h"

namespace content {

// One copy of the wall's model, scaled to fit its part of the line.
struct WallStretch {
    Vec2 center{};
    float yaw = 0;
    Vec3 scale{1};
};

struct Plot {
    BuildingType type = BuildingType::Castle;
    BuildingLevel startLevel = BuildingLevel::NotConstructed;
    // Where the building and its buttons are. For a wall, a point on its line.
    Vec2 position{};
    // Doors face the camera.
    float yaw = 180;

    // For a wall: the line that it follows, and the corners of it that carry a post of its own.
    std::vector<Vec2> line{};
    std::vector<Vec2> posts{};

    std::vector<WallStretch> stretches() const;
    bool isRampart() const { return type == BuildingType::Wall || type == BuildingType::Gate; }
};

struct WaveLayout {
    float startTime = 0;
    float spawnDelay = 0;
    // One of the map's roads.
    const Road* road = nullptr;
    std::vector<EnemyWave::Units> units{};
};

struct LevelLayout {
    int id = 0;
    const Map* map = nullptr;
    // The castle comes first.
    std::vector<Plot> plots{};
    // Empty on the first level, whose waves the tutorial sends down the map's first road.
    std::vector<WaveLayout> waves{};

    bool IsAttackedBy(const Road& road) const;
};

// The ground that a building covers, (x, z) before it is turned. For a wall, one metre of it.
Vec2 GroundSizeOf(BuildingType type);

}  // namespace content
