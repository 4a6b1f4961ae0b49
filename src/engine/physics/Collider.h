// A solid shape that rays can hit while it is active. It follows its object's position and rotation, not its scale,
// and carries its object's tag.
#pragma once

#include <optional>

#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    // `direction` is a unit vector.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    // A quick test against a sphere, which errs only by saying yes.
    bool MayTouch(Vec3 center, float radius) const {
        return SqrDistance(center, placement().center) <= Square(radius + _reach);
    }

protected:
    // `center` is in the object's space; no part of the shape is farther from it than `reach`.
    Collider(Vec3 center, float reach) : _center(center), _reach(reach) {}

    void OnActivate() override;
    void OnDeactivate() override;

    // These two work in the shape's own space, around its centre.
    virtual Vec3 ClosestLocalPoint(Vec3 point) const = 0;
    virtual std::optional<RayHit> LocalRaycast(Vec3 origin, Vec3 direction, float maxDistance) const = 0;

private:
    struct Placement {
        std::uint64_t poseVersion = 0;
        Vec3 center{0};
        glm::mat3 toWorld{1};
        glm::mat3 toLocal{1};
    };

    const Placement& placement() const {
        if (_placement.poseVersion != object().poseVersion()) Place();
        return _placement;
    }
    void Place() const;

    Vec3 _center;
    float _reach;
    mutable Placement _placement;
};

}  // namespace engine
