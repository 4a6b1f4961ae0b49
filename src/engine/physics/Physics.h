// Answers questions about the active colliders. Nothing is simulated.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Collider;

class Physics : public Facility<Physics> {
public:
    // The nearest hit. A collider that holds the origin is ignored, and a ray without a direction hits nothing.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    friend class Collider;

    std::vector<const Collider*> _colliders;
};

}  // namespace engine
