// Watches a battle for stalls. A stall is an enemy that for a long time neither attacks nor gets anywhere, unless it is
// queueing behind others that attack.
#pragma once

#include <string>
#include <vector>

#include "game/world/Contexts.h"

namespace support {

class StallWatch {
public:
    static constexpr float kStallSeconds = 20;

    // To be called several times a second.
    void Look();

    // Who stalled, and where.
    const std::vector<std::string>& stalls() const { return _stalls; }
    float longestWait() const { return _longestWait; }

private:
    struct Watched {
        GameEntity enemy;
        engine::Vec3 anchor{0};
        double arrivedAt = 0;
        // When it last attacked, or someone did at the head of its queue.
        double foughtAt = 0;
        bool reported = false;
    };

    void FollowEnemies(double now);
    void JoinQueue(Watched& waiting) const;

    std::vector<Watched> _watched;
    std::vector<std::string> _stalls;
    float _longestWait = 0;
};

}  // namespace support
