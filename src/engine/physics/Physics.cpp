/*
 * Finds the nearest hit by trying the colliders in turn and shortening the ray at each hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    direction = Normalized(direction);
    if (direction == Vec3(0)) return std::nullopt;

    std::optional<RayHit> nearest;
    for (const Collider* collider : _colliders) {
        // The ray fits in a sphere around its middle: 10 long, it needs radius 5.
        if (!collider->MayTouch(origin + direction * (maxDistance / 2), maxDistance / 2)) continue;
        if (auto hit = collider->Raycast(origin, direction, maxDistance)) {
            // Later colliders can now only report a hit that is no farther, so distances need no
            // comparing.
            maxDistance = hit->distance;
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace engine
