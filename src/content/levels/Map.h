// A stretch of country that several levels are played on, from assets/maps/. Points are (x, z) in metres, with z
// running up the screen, and the hero starts at the origin. Whatever is not cleared is wild and cannot be walked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/Land.h"
#include "content/levels/Stroke.h"

namespace content {

// A level top, and a slope `slope` metres wide around it.
struct Hill {
    Stroke top{};
    float height = 0;
    float slope = 0;
};

struct Bridge {
    static constexpr float kWidth = 5.5f;

    Vec2 from{};
    Vec2 to{};
};

// A way in for the enemy, who appears at its first point.
struct Road {
    // Enemies appear this far around the spawn point.
    static constexpr float kSpawnRange = 2.5f;

    std::string name{};
    Stroke course{};

    Vec2 spawnPoint() const { return course.points.front(); }
    // The camp stands behind the spawn point and faces down the road.
    float campYaw() const { return YawOf(course.points[1] - spawnPoint()); }
    Vec2 campPoint() const { return spawnPoint() - Heading(campYaw()) * 7.0f; }
};

struct Rampart {
    // How far the centres of the gate's two posts lie from its own.
    static constexpr float kGatePostOffset = 2.8f;

    Vec2 gate{};
    // The gate's front looks toward the enemy.
    float gateYaw = 0;
    // Each is one building. An end at the gate lies just inside a post.
    std::vector<std::vector<Vec2>> sections{};
};

struct Map {
    std::string name{};
    const Land* land = nullptr;

    std::vector<Stroke> clearings{};
    // Woods and rocks, also in the middle of a clearing.
    std::vector<Stroke> groves{};
    std::vector<Stroke> crags{};
    std::vector<Hill> hills{};
    std::vector<Stroke> water{};
    std::vector<Stroke> fords{};
    std::vector<Bridge> bridges{};
    std::vector<Road> roads{};
    std::vector<Vec2> landmarks{};

    Vec2 castle{};
    // The places where a level may put a building.
    std::map<std::string, Vec2, std::less<>> sites{};
    std::optional<Rampart> rampart{};
};

}  // namespace content
