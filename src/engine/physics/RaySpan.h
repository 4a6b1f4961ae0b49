// The part of a ray that lies inside a convex shape, found by cutting the ray down with one boundary after another.
#pragma once

#include <limits>
#include <optional>

#include "engine/physics/RayHit.h"

namespace engine {

class RaySpan {
public:
    RaySpan(Vec3 origin, Vec3 direction, float maxDistance)
        : _origin(origin), _direction(direction), _leave(maxDistance) {}

    // Keeps what lies within `halfSize` of the centre along one axis.
    void KeepWithinSlab(int axis, float halfSize);
    // Keeps what lies within `radius` of the y axis.
    void KeepWithinTube(float radius);

    // Where the ray enters: none if it misses or starts inside.
    std::optional<RayHit> entry() const;

private:
    void Keep(float enter, float leave, Vec3 entryNormal);

    Vec3 _origin;
    Vec3 _direction;
    float _enter = std::numeric_limits<float>::lowest();
    float _leave;
    Vec3 _entryNormal{0};
    bool _misses = false;
};

}  // namespace engine
