// The outline of something on the ground, in (x, z): a turned rectangle with a rim of `radius` around it.
// A circle is such a rim around a point, so one set of formulas serves both.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Footprint {
    Vec2 center{0};
    Vec2 halfSize{0};
    // The direction of the rectangle's own x axis.
    Vec2 axis{1, 0};
    float radius = 0;

    static Footprint Circle(Vec2 center, float radius);
    static Footprint Box(Vec2 center, Vec2 size, float yawDegrees = 0);
    // A rectangle `width` wide that runs from one point to another.
    static Footprint Strip(Vec2 from, Vec2 to, float width);

    Footprint Grown(float margin) const;

    // Half the size of the smallest unturned rectangle that holds the outline.
    Vec2 extent() const;
    // The distance from the outline: negative inside.
    float DistanceTo(Vec2 point) const;
    // The direction in which that distance grows fastest: from inside, the shortest way out.
    Vec2 OutwardAt(Vec2 point) const;
    // Whether a straight step that starts outside touches the outline.
    bool IsEnteredBy(Vec2 from, Vec2 to) const;

    bool operator==(const Footprint&) const = default;
};

// A point of the world as seen from above.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace engine
