// One member of the crowd, in (x, z). Its owner says what it wants; the crowd says where it got to.
// A walker without a destination is walked around and cannot be shoved.
#pragma once

#include <optional>

#include "engine/navigation/NavLayout.h"

namespace engine {

struct Walker {
    float radius = 0.5f;
    float speed = 0;
    float acceleration = 0;
    float stoppingDistance = 0;
    AreaMask areaMask = kAllAreas;
    // Stays where it is, even if the mesh has a hole there.
    bool isRooted = false;
    std::optional<Vec2> destination{};
    // A velocity to take at once, in place of a path, for one update.
    std::optional<Vec2> drive{};

    Vec2 position{0};
    Vec2 velocity{0};
    // The velocity to face along: a driven walker faces where it is sent, also when it gets nowhere.
    Vec2 heading{0};

    // The crowd's own notes.
    struct Progress {
        int seat = -1;
        float timeOffMesh = 0;
        // What the present path was searched for, and when.
        std::optional<Vec2> goal{};
        AreaMask areaMask = 0;
        int meshRevision = 0;
        float pathAge = 0;
        float timeToCutCorner = 0;
    } progress{};
};

}  // namespace engine
