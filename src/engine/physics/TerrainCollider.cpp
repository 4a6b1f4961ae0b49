/*
 * Lets a height grid act as a collider: local points and rays go to the grid unconverted, and a
 * hit gets the ground's normal.
 */
#include "engine/physics/TerrainCollider.h"

#include <limits>

namespace engine {

// The ground goes on beyond its grid, so an infinite reach keeps MayTouch from ruling it out.
TerrainCollider::TerrainCollider(std::shared_ptr<const Heightfield> ground)
    : Collider(Vec3(0), std::numeric_limits<float>::infinity()), _ground(std::move(ground)) {}

Vec3 TerrainCollider::ClosestLocalPoint(Vec3 point) const {
    // Straight down is near enough on slopes that can be walked.
    return {point.x, std::min(point.y, _ground->HeightAt({point.x, point.z})), point.z};
}

std::optional<RayHit> TerrainCollider::LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    const auto distance = _ground->Raycast(origin, direction, maxDistance);
    if (!distance) return std::nullopt;
    const Vec3 point = origin + direction * *distance;
    return RayHit{*distance, _ground->NormalAt({point.x, point.z})};
}

}  // namespace engine
