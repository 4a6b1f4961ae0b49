/*
 * Narrows one interval of distances along the ray, `_enter` to `_leave`, with each boundary; the
 * hit is where the last boundary is entered.
 */
#include "engine/physics/RaySpan.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-7f;

}  // namespace

void RaySpan::KeepWithinSlab(int axis, float halfSize) {
    const float start = _origin[axis];
    const float rate = _direction[axis];
    // A ray along the slab never crosses its faces, so it stays between them or misses.
    if (std::abs(rate) < kParallel) {
        _misses |= std::abs(start) > halfSize;
        return;
    }
    Vec3 normal(0);
    normal[axis] = rate > 0 ? -1 : 1;
    const float nearSide = halfSize * normal[axis];
    Keep((nearSide - start) / rate, (-nearSide - start) / rate, normal);
}

void RaySpan::KeepWithinTube(float radius) {
    const Vec3 start = Flat(_origin);
    const Vec3 rate = Flat(_direction);
    const float sqrRate = SqrLength(rate);
    // Where the ray passes closest to the axis. A level ray that passes 3 from the axis of a tube
    // of radius 5 enters 4 before this and leaves 4 after.
    const float nearest = sqrRate < kParallel ? 0 : -glm::dot(start, rate) / sqrRate;
    const float sqrDepth = Square(radius) - SqrLength(start + rate * nearest);
    _misses |= sqrDepth < 0;
    // Must come before the root of a negative depth and the division by a vanishing rate.
    if (_misses || sqrRate < kParallel) return;

    const float halfChord = std::sqrt(sqrDepth / sqrRate);
    Keep(nearest - halfChord, nearest + halfChord, (start + rate * (nearest - halfChord)) / radius);
}

void RaySpan::Keep(float enter, float leave, Vec3 entryNormal) {
    _leave = std::min(_leave, leave);
    if (enter <= _enter) return;
    _enter = enter;
    _entryNormal = entryNormal;
}

std::optional<RayHit> RaySpan::entry() const {
    // An entry below 0 lies behind the origin.
    if (_misses || _enter < 0 || _enter > _leave) return std::nullopt;
    return RayHit{_enter, _entryNormal};
}

}  // namespace engine
