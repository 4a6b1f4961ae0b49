// The form of an image. Corners and outline are worked out for each pixel, so one shape serves at every size.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Shape {
    // As a radius, makes a pill or a circle.
    static constexpr float kRound = 1e5f;

    float radius = 0;
    // Lies inside the rectangle.
    float outline = 0;
    Color outlineColor = kWhite;
    // What the image's own colour tints. With a second paint for the lower edge, it is a gradient.
    Color paint = kWhite;
    std::optional<Color> footPaint = std::nullopt;
};

// How an image that is only partly filled grows: from the left, from the bottom, or clockwise from the top.
enum class FillKind { Horizontal, Vertical, Radial };

}  // namespace engine
