// A designer's curve: straight lines through points, level before the first and after the last.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Curve {
    // In rising order of x.
    std::vector<Vec2> points;

    float Evaluate(float x) const {
        if (points.empty()) return 0;
        const auto after = std::find_if(points.begin(), points.end(), [x](Vec2 point) { return point.x > x; });
        if (after == points.begin()) return after->y;
        const Vec2 before = *(after - 1);
        if (after == points.end()) return before.y;
        return Lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
    }
};

}  // namespace engine
