// What a navigation mesh is built from. Every outline is grown by `agentRadius`, since the mesh holds the places
// where an agent's centre may be.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/physics/Heightfield.h"

namespace engine {

// A set of up to sixteen kinds of area, one bit each. An agent walks only on the areas of its mask.
using AreaMask = std::uint16_t;

inline constexpr AreaMask kGroundArea = 1;
inline constexpr AreaMask kAllAreas = 0xffff;

// A stretch of ground that belongs to another area than the plain one.
struct AreaPatch {
    Footprint footprint;
    // A mask with one bit set.
    AreaMask area = kGroundArea;
};

struct NavLayout {
    std::shared_ptr<const Heightfield> ground{};
    // The corners (x, z) of the rectangle that can be walked at all.
    Vec2 min{0};
    Vec2 max{0};
    // Rules out water and the like. Left empty, it rules out nothing.
    std::function<bool(Vec2)> isWalkable{};
    // Trees, rocks and whatever else never goes away.
    std::vector<Footprint> blocked{};
    // Where two overlap, the later one wins.
    std::vector<AreaPatch> areas{};
    float maxSlopeDegrees = 40;
    float agentRadius = 0.5f;
};

}  // namespace engine
