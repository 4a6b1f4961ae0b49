// The search that every fighter makes for its target.
#pragma once

#include <limits>

#include "game/world/Contexts.h"

namespace Game {

inline constexpr float kOutOfReach = std::numeric_limits<float>::infinity();

// The member to which `distanceTo` gives the least; of two equally near, the first. None if all are `kOutOfReach`.
GameEntity Nearest(const GameGroup& group, auto distanceTo) {
    GameEntity nearest;
    float least = kOutOfReach;
    for (GameEntity member : group) {
        const float distance = distanceTo(member);
        if (distance < least) {
            nearest = member;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace Game
