// A cylinder along its object's y axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider : public Collider {
public:
    CylinderCollider(Vec3 center, float radius, float height);

private:
    Vec3 ClosestLocalPoint(Vec3 point) const override;
    std::optional<RayHit> LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const override;

    float _radius;
    float _halfHeight;
};

}  // namespace engine
