// Where a picture is taken from, and through what lens.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Lens {
    // Vertical, in degrees.
    float fieldOfView = 40;
    // The distance to what is looked at. Shadows are drawn around that point, and the clipping planes follow from it.
    float focus = 54;
};

struct Viewpoint {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Lens lens{};

    static Viewpoint LookingAt(Vec3 position, Vec3 target, float fieldOfView);

    Vec3 forward() const { return rotation * Vec3(0, 0, 1); }

    // World space to clip space.
    Mat4 Projection(float aspect) const;

    // The direction through a point of the picture (-1 to 1 on both axes), of such length that it is 1 deep.
    Vec3 RayThrough(Vec2 point, float aspect) const;
};

}  // namespace engine
