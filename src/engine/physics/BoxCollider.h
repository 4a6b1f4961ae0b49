// A box along its object's axes.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider(Vec3 center, Vec3 size);

private:
    Vec3 ClosestLocalPoint(Vec3 point) const override;
    std::optional<RayHit> LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const override;

    Vec3 _halfSize;
};

}  // namespace engine
