/*
 * Answers nearest-target queries from a snapshot of a group, so Gather has to run before
 * GetNearest, and again whenever the group or its positions change.
 */
#include "game/systems/units/TargetFinder.h"

#include <algorithm>
#include <cmath>

#include "game/utils/Fighters.h"

namespace Game {

void TargetFinder::Gather(const GameGroup& group) {
    _candidates.clear();
    for (GameEntity entity : group) _candidates.push_back({entity, AimPointOf(entity, {}), entity.hasBuilding()});
}

GameEntity TargetFinder::GetNearest(Vec3 position, float range, bool ignoreWalls) {
    _inRange.clear();
    for (Candidate& candidate : _candidates) {
        // The aim point on a building depends on where the seeker is, so the one from Gather is
        // replaced for each query.
        if (candidate.isBuilding) candidate.point = AimPointOf(candidate.entity, position);
        const float sqrDistance = SqrDistance(position, candidate.point);
        if (sqrDistance <= Square(range)) _inRange.push_back({&candidate, sqrDistance});
    }

    // Lines of sight cost the most, so the nearest is tried first.
    while (!_inRange.empty()) {
        const auto nearest = std::ranges::min_element(_inRange, {}, &Nearby::sqrDistance);
        const Vec3 offset = nearest->candidate->point - position;
        if (ignoreWalls || !SeesWall(position, offset, glm::length(offset))) return nearest->candidate->entity;
        // A candidate behind a wall is dropped and the next nearest is tried.
        _inRange.erase(nearest);
    }
    return {};
}

}  // namespace Game
