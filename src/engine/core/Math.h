// Vectors, rotations, colours and rectangles. The world is left-handed with y up, and angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * 0.017453292f;
}
constexpr float Degrees(float radians) {
    return radians * 57.29578f;
}
constexpr float Square(float value) {
    return value * value;
}
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// A smooth step from 0 at `from` to 1 at `to`, which may lie either way round.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The nearest integer, ties to the even one. Like its two neighbours it saturates, and reads "not a number" as 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

inline float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = std::sqrt(SqrLength(v));
    return length > 1e-5f ? v / length : Vector(0);
}

// The angle between two vectors, 0 to 180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
// The same angle, negative when the turn from `from` to `to` runs against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// The counter-clockwise angle from `from` to `to` on the screen, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

// A turn about the vertical: positive takes +z toward +x.
Quat Yaw(float degrees);
// A turn about x: positive tips +z downward.
Quat Pitch(float degrees);
// A turn about z: counter-clockwise on the screen.
Quat Roll(float degrees);
// The upright rotation whose forward axis is `direction`.
Quat LookRotation(Vec3 direction);

// "(1.00, 2.50, -3.00)"
std::string ToString(Vec3 v);

// A colour as an artist writes it (sRGB), with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The border counts as inside.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Whether they share more than an edge.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    // Whether `inner` lies wholly within, its border on this one's included.
    bool Holds(const Rect& inner) const { return Contains(inner.min()) && Contains(inner.max()); }
    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    // Larger by `by` on every side; smaller for a negative one.
    Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // The area that the two share.
    float OverlapArea(const Rect& other) const {
        const Vec2 shared = glm::min(max(), other.max()) - glm::max(min(), other.min());
        return shared.x > 0 && shared.y > 0 ? shared.x * shared.y : 0;
    }
    // The least move that brings it wholly into `field`; none along an axis on which it cannot fit.
    Vec2 ShiftInto(const Rect& field) const {
        Vec2 shift{0};
        for (int axis = 0; axis < 2; ++axis) {
            const float low = field.min()[axis] - min()[axis], high = field.max()[axis] - max()[axis];
            if (low <= high) shift[axis] = std::clamp(0.0f, low, high);
        }
        return shift;
    }
    // The least rectangle that holds both.
    Rect Joined(const Rect& other) const { return Between(glm::min(min(), other.min()), glm::max(max(), other.max())); }
    // With its corners rounded by `radius`, whether it holds the point, or reaches into `other`: beyond the rounding of
    // a corner it does not.
    bool RoundedContains(Vec2 p, float radius) const { return Contains(p) && RoundedReach(p, p, radius); }
    bool RoundedOverlaps(const Rect& other, float radius) const {
        return Overlaps(other) && RoundedReach(other.min(), other.max(), radius);
    }
    bool operator==(const Rect&) const = default;

private:
    // Whether the box from `low` to `high` comes nearer than `radius` to the rectangle that the corners round off.
    bool RoundedReach(Vec2 low, Vec2 high, float radius) const {
        if (radius <= 0) return true;
        const float round = std::min(radius, std::min(width, height) / 2);
        const Vec2 apart = glm::max(glm::max(min() + round - high, low - (max() - round)), Vec2(0));
        return glm::dot(apart, apart) <= round * round;
    }
};

}  // namespace engine
