/*
 * Holds the rounding, angle and rotation helpers that need more than a line.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <limits>

namespace engine {
namespace {

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(whole)) return 0;
    // Clamped as double, since float cannot hold 2147483647 and would round it up to a value that
    // overflows the cast.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives "not a
    // number".
    return Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) >= 0 ? angle : -angle;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(Radians(degrees), kUp);
}
Quat Pitch(float degrees) {
    return glm::angleAxis(Radians(degrees), kRight);
}
Quat Roll(float degrees) {
    return glm::angleAxis(Radians(degrees), kForward);
}

// Pitch applies first, then yaw. Direction (1, 0, 0) gives yaw 90 and pitch 0; (0, 1, 0) gives yaw
// 0 and pitch -90. The length does not matter.
Quat LookRotation(Vec3 direction) {
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = std::atan2(-direction.y, glm::length(Flat(direction)));
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

std::string ToString(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace engine
