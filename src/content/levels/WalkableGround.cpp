#include "content/levels/WalkableGround.h"

namespace content {

namespace {

constexpr float kSampleSpacing = 1;

}  // namespace

NavLayout WalkableGround(const Terrain& terrain) {
    const Vec2 min = terrain.bounds().min(), max = terrain.bounds().max();
    // Navigation asks about far more points than it takes to know the answer, so it gets blended samples.
    const Heightfield clearance(min, max, kSampleSpacing, [&](Vec2 point) { return terrain.ClearanceAt(point); });
    return {.ground = std::make_shared<Heightfield>(min, max, kSampleSpacing,
                                                    [&](Vec2 point) { return terrain.FootHeightAt(point); }),
            .min = min,
            .max = max,
            .isWalkable = [clearance](Vec2 point) { return clearance.HeightAt(point) > 0; }};
}

}  // namespace content
