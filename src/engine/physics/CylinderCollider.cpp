/*
 * Treats the cylinder as a slab between its caps cut by a tube round its axis, both for closest
 * points and for rays.
 */
#include "engine/physics/CylinderCollider.h"

#include "engine/physics/RaySpan.h"

namespace engine {

// The farthest points are on the rims: radius 3 and height 8 give a reach of hypot(3, 4) = 5.
CylinderCollider::CylinderCollider(Vec3 center, float radius, float height)
    : Collider(center, std::hypot(radius, height / 2)), _radius(radius), _halfHeight(height / 2) {}

Vec3 CylinderCollider::ClosestLocalPoint(Vec3 point) const {
    const float fromAxis = glm::length(Flat(point));
    const float shrink = fromAxis > _radius ? _radius / fromAxis : 1;
    return {point.x * shrink, std::clamp(point.y, -_halfHeight, _halfHeight), point.z * shrink};
}

std::optional<RayHit> CylinderCollider::LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    RaySpan span(origin, direction, maxDistance);
    span.KeepWithinSlab(1, _halfHeight);
    span.KeepWithinTube(_radius);
    return span.entry();
}

}  // namespace engine
