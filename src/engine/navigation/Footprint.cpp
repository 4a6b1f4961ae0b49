/*
 * Does most of its geometry in the outline's own frame: ToLocal turns a point so that the
 * rectangle lies unturned around the origin, where absolute values fold the four quarters into
 * one. The formulas rely on `axis` having length 1, as Box and Strip provide.
 */
#include "engine/navigation/Footprint.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}

Vec2 ToLocal(const Footprint& footprint, Vec2 point) {
    const Vec2 offset = point - footprint.center;
    return {glm::dot(offset, footprint.axis), glm::dot(offset, Across(footprint.axis))};
}

bool StepTouchesBox(Vec2 from, Vec2 step, Vec2 halfSize) {
    float enter = 0;
    float leave = 1;
    for (int i = 0; i < 2; ++i) {
        if (std::abs(step[i]) < 1e-6f) {
            if (std::abs(from[i]) > halfSize[i]) return false;
            continue;
        }
        const float low = (-halfSize[i] - from[i]) / step[i];
        const float high = (halfSize[i] - from[i]) / step[i];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
}

bool StepTouchesCircle(Vec2 from, Vec2 step, float radius) {
    // The floor under the divisor covers a step of no length, which then tests its start.
    const float nearest = std::clamp(-glm::dot(from, step) / std::max(glm::dot(step, step), 1e-12f), 0.0f, 1.0f);
    return glm::length(from + step * nearest) <= radius;
}

}  // namespace

Footprint Footprint::Circle(Vec2 center, float radius) {
    return {.center = center, .radius = radius};
}

Footprint Footprint::Box(Vec2 center, Vec2 size, float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    return {.center = center, .halfSize = size / 2.0f, .axis = {std::cos(yaw), -std::sin(yaw)}};
}

Footprint Footprint::Strip(Vec2 from, Vec2 to, float width) {
    const float length = glm::distance(from, to);
    return {.center = (from + to) / 2.0f,
            .halfSize = Vec2(length, width) / 2.0f,
            .axis = length > 0 ? (to - from) / length : Vec2(1, 0)};
}

Footprint Footprint::Grown(float margin) const {
    return {center, halfSize, axis, radius + margin};
}

Vec2 Footprint::extent() const {
    return glm::abs(axis) * halfSize.x + glm::abs(Across(axis)) * halfSize.y + radius;
}

float Footprint::DistanceTo(Vec2 point) const {
    // Positive parts tell how far outside the point is, the larger negative one how far inside.
    // Without a rim, half sides (2, 1) give 5 at (5, 5) and -0.5 at (1.5, 0).
    const Vec2 beyond = glm::abs(ToLocal(*this, point)) - halfSize;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Vec2 Footprint::OutwardAt(Vec2 point) const {
    const Vec2 local = ToLocal(*this, point);
    const Vec2 beyond = glm::abs(local) - halfSize;
    // Beside or inside the rectangle the nearest side decides, past a corner the diagonal. Even
    // the exact centre yields a direction, so a push from there still moves.
    Vec2 outward = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    if (beyond.x > 1e-6f && beyond.y > 1e-6f) outward = glm::normalize(beyond);
    return axis * std::copysign(outward.x, local.x) + Across(axis) * std::copysign(outward.y, local.y);
}

bool Footprint::IsEnteredBy(Vec2 from, Vec2 to) const {
    const Vec2 start = ToLocal(*this, from);
    const Vec2 step = ToLocal(*this, to) - start;
    const bool touches =
        halfSize == Vec2(0) ? StepTouchesCircle(start, step, radius) : StepTouchesBox(start, step, halfSize + radius);
    // A start inside or on the edge is no entry, so whoever is caught within can leave.
    return touches && DistanceTo(from) > 0;
}

}  // namespace engine
