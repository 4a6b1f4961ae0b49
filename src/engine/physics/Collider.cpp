/*
 * Takes queries from the world into the shape's own space and its answers back, while activation
 * enters the collider in the physics list and deactivation removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

void Collider::OnActivate() {
    Physics::current()._colliders.push_back(this);
}

void Collider::OnDeactivate() {
    std::erase(Physics::current()._colliders, this);
}

void Collider::Place() const {
    const glm::mat3 toWorld = glm::mat3_cast(object().rotation());
    // The transpose of a rotation is its inverse. The pose version records which pose this
    // placement belongs to.
    _placement = {object().poseVersion(), object().position() + toWorld * _center, toWorld, glm::transpose(toWorld)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Placement& place = placement();
    const Vec3 local = place.toLocal * (point - place.center);
    const Vec3 closest = ClosestLocalPoint(local);
    // A point that is its own closest point returns unchanged, free of rounding from the trip
    // through local space.
    return closest == local ? point : place.center + place.toWorld * closest;
}

std::optional<RayHit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Placement& place = placement();
    const auto hit = LocalRaycast(place.toLocal * (origin - place.center), place.toLocal * direction, maxDistance);
    if (!hit) return std::nullopt;
    // Rotation keeps lengths, so the local distance also holds in the world.
    return RayHit{hit->distance, place.toWorld * hit->normal, object()};
}

}  // namespace engine
