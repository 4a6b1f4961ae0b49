// The ground, which rays hit only from above.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Heightfield.h"

namespace engine {

class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const Heightfield> ground);

private:
    Vec3 ClosestLocalPoint(Vec3 point) const override;
    std::optional<RayHit> LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const override;

    std::shared_ptr<const Heightfield> _ground;
};

}  // namespace engine
