// Where a rectangle lies in its parent, in canvas units with y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Points of a parent, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Placement {
    // Anchors that lie apart stretch the rectangle with its parent.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    // The point that `position` places, and about which the rectangle turns and scales.
    Vec2 pivot = Anchor::Center;
    Vec2 position{0};
    // Added to the distance between the anchors.
    Vec2 size{0};

    constexpr Placement PivotedAt(Vec2 point) const { return {anchorMin, anchorMax, point, position, size}; }
};

// A fixed size, with its centre at `position` from a point of the parent.
constexpr Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, Anchor::Center, position, size};
}
constexpr Placement At(Vec2 position, Vec2 size) {
    return At(Anchor::Center, position, size);
}

// The whole parent, less a margin on each side.
constexpr Placement Inset(float left, float bottom, float right, float top) {
    return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, Vec2((left - right) / 2, (bottom - top) / 2),
            Vec2(-left - right, -bottom - top)};
}
constexpr Placement Inset(float margin) {
    return Inset(margin, margin, margin, margin);
}
inline constexpr Placement kWholeParent = Inset(0);

// A strip across the parent, with its centre at `y` from the anchor's height.
constexpr Placement Across(Vec2 anchor, float y, float height, float sideMargin = 0) {
    return {Vec2(0, anchor.y), Vec2(1, anchor.y), Anchor::Center, Vec2(0, y), Vec2(-2 * sideMargin, height)};
}

}  // namespace engine
