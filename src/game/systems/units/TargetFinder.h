// Finds the nearest member of a group for one seeker after another. Nobody moves while targets are chosen, so the
// members' positions are read once a frame.
#pragma once

#include <vector>

#include "game/world/Contexts.h"

namespace Game {

class TargetFinder {
public:
    void Gather(const GameGroup& group);

    // Of two equally near, the first in the group. None if all are out of range or behind a wall.
    GameEntity GetNearest(Vec3 position, float range, bool ignoreWalls);

private:
    struct Candidate {
        GameEntity entity;
        Vec3 point{};
        bool isBuilding = false;
    };

    struct Nearby {
        const Candidate* candidate = nullptr;
        float sqrDistance = 0;
    };

    std::vector<Candidate> _candidates;
    std::vector<Nearby> _inRange;
};

}  // namespace Game
