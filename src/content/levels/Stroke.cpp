/*
 * Measures distances to brush strokes, rounds their corners, and converts between yaws and
 * directions. A stroke needs at least one point before its distance is asked for.
 */
#include "content/levels/Stroke.h"

namespace content {

namespace {

// Also the cap: strokes farther away than this count as this far.
constexpr float kVeryFar = 1000;

}  // namespace

float Stroke::DistanceTo(Vec2 point) const {
    // This runs for every point of the ground, hence the plain arithmetic.
    float nearest = SqrLength(point - points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float x = point.x - points[i - 1].x, z = point.y - points[i - 1].y;
        const float runX = points[i].x - points[i - 1].x, runZ = points[i].y - points[i - 1].y;
        // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13,
        // 4) gets 1 and a distance of 5. The tiny addend avoids 0 / 0 when two points coincide.
        const float along = Clamp01((x * runX + z * runZ) / (runX * runX + runZ * runZ + 1e-6f));
        nearest = std::min(nearest, Square(x - runX * along) + Square(z - runZ * along));
    }
    return std::sqrt(nearest) - radius;
}

Stroke Stroke::Smoothed() const {
    if (points.size() < 3) return *this;
    Stroke smoothed{{points.front()}, radius};
    // Swaps each inner corner for two points a quarter of the way to its neighbours: (0, 0), (4,
    // 0), (4, 4) becomes (0, 0), (3, 0), (4, 1), (4, 4).
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        smoothed.points.push_back(Lerp(points[i], points[i - 1], 0.25f));
        smoothed.points.push_back(Lerp(points[i], points[i + 1], 0.25f));
    }
    smoothed.points.push_back(points.back());
    return smoothed;
}

float DistanceTo(std::span<const Stroke> strokes, Vec2 point) {
    float nearest = kVeryFar;
    for (const Stroke& stroke : strokes) nearest = std::min(nearest, stroke.DistanceTo(point));
    return nearest;
}

Vec2 Heading(float yaw) {
    return {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

float YawOf(Vec2 heading) {
    return Degrees(std::atan2(heading.x, heading.y));
}

}  // namespace content
