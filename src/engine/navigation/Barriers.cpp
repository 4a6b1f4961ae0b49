/*
 * Keeps two lists of outlines: all barriers, for stopping steps and finding ways out, and the
 * uncarved ones, for pushing points clear. The queries go through a list in the order of adding,
 * with a cheap circle test ahead of the exact one.
 */
#include "engine/navigation/Barriers.h"

#include <algorithm>

namespace engine {
namespace {

bool IsNear(const Footprint& footprint, Vec2 point, float margin) {
    // The half sides together are never less than the half diagonal (3 + 4 against 5), so the
    // circle holds the whole outline.
    const float reach = footprint.halfSize.x + footprint.halfSize.y + footprint.radius + margin;
    const Vec2 offset = point - footprint.center;
    return glm::dot(offset, offset) <= reach * reach;
}

}  // namespace

void Barriers::Add(const Footprint& footprint, bool isCarved) {
    _all.push_back(footprint);
    if (!isCarved) _uncarved.push_back(footprint);
}

bool Barriers::Block(Vec2 from, Vec2 to) const {
    const float length = glm::distance(from, to);
    return std::ranges::any_of(
        _all, [&](const Footprint& barrier) { return IsNear(barrier, from, length) && barrier.IsEnteredBy(from, to); });
}

// The first match in the order of adding wins, which need not be the nearest.
Vec2 Barriers::WayOut(Vec2 point, float clearance) const {
    for (const Footprint& barrier : _all) {
        if (IsNear(barrier, point, clearance) && barrier.DistanceTo(point) < clearance) return barrier.OutwardAt(point);
    }
    return Vec2(0);
}

Vec2 Barriers::PushOut(Vec2 point, float clearance) const {
    for (const Footprint& barrier : _uncarved) {
        if (!IsNear(barrier, point, clearance)) continue;
        const float depth = clearance - barrier.DistanceTo(point);
        if (depth > 0) point += barrier.OutwardAt(point) * depth;
    }
    return point;
}

}  // namespace engine
