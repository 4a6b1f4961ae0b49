/*
 * Collects coloured segments from static calls anywhere and adds them to a view as thin, unlit
 * rods. The segments live in the one current instance and stay until their time has run out.
 * Adding them to a view leaves them in place, so only the expiry step removes any.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>

#include "engine/render/Shapes.h"
#include "engine/render/View.h"

namespace engine {

DebugDraw::DebugDraw() : _rod(shapes::Cube()) {}

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    // A segment without length has no direction to turn the rod toward.
    if (kEnabled && from != to) current()._segments.push_back({from, to, color, seconds});
}

void DebugDraw::WireSphere(Vec3 center, float radius, Color color) {
    if (!kEnabled) return;
    constexpr int kDegreesEach = 15;
    // Each column is one axis, already scaled by the radius. Each pair of neighbouring axes spans
    // a circle of 24 lines.
    const glm::mat3 axes(radius);
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int degrees) {
            const float angle = Radians(static_cast<float>(degrees));
            return center + axes[axis] * std::cos(angle) + axes[(axis + 1) % 3] * std::sin(angle);
        };
        for (int degrees = 0; degrees < 360; degrees += kDegreesEach) {
            Line(point(degrees), point(degrees + kDegreesEach), color);
        }
    }
}

void DebugDraw::DropExpired(float seconds) {
    for (Segment& segment : _segments) segment.secondsLeft -= seconds;
    // With 0 seconds left, a line goes at the next call, even if no time has passed.
    std::erase_if(_segments, [](const Segment& segment) { return segment.secondsLeft <= 0; });
}

void DebugDraw::AddTo(View& view) const {
    constexpr float kThickness = 0.06f;
    for (const Segment& segment : _segments) {
        const Vec3 along = segment.to - segment.from;
        const NodePose rod{segment.from + along / 2.0f, LookRotation(along),
                           Vec3(kThickness, kThickness, glm::length(along))};
        view.Add(*_rod, _material, rod.matrix(), {.tint = segment.color});
    }
}

}  // namespace engine
