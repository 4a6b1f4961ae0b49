// The one shape that maps are drawn with: a line of points on the ground, (x, z), painted with a round brush.
#pragma once

#include <span>
#include <vector>

#include "content/Prelude.h"
#include "engine/core/Math.h"

namespace content {

struct Stroke {
    // A single point makes a disc.
    std::vector<Vec2> points{};
    float radius = 0;

    // The distance from the stroke's edge: negative inside.
    float DistanceTo(Vec2 point) const;
    // The same stroke with its corners rounded off. Its ends stay where they are.
    Stroke Smoothed() const;
};

// The distance from the nearest of them; very far when there is none.
float DistanceTo(std::span<const Stroke> strokes, Vec2 point);

// The direction on the ground that a yaw faces, and the other way round.
Vec2 Heading(float yaw);
float YawOf(Vec2 heading);

}  // namespace content
