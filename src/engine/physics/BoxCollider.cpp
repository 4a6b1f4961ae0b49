/*
 * Answers closest-point and ray queries for a box around the local origin, bounded on each axis by
 * half its size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/RaySpan.h"

namespace engine {

// Half the diagonal reaches the corners: size (2, 3, 6) gives 7 / 2 = 3.5.
BoxCollider::BoxCollider(Vec3 center, Vec3 size) : Collider(center, glm::length(size) / 2), _halfSize(size / 2.0f) {}

Vec3 BoxCollider::ClosestLocalPoint(Vec3 point) const {
    return glm::clamp(point, -_halfSize, _halfSize);
}

std::optional<RayHit> BoxCollider::LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    RaySpan span(origin, direction, maxDistance);
    for (int axis = 0; axis < 3; ++axis) span.KeepWithinSlab(axis, _halfSize[axis]);
    return span.entry();
}

}  // namespace engine
