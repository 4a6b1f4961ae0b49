// Watches a battle for what would spoil it to the eye: a unit that walks through a wall or a building, leaps, shakes
// on the spot, or stands idle with work to do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/GameDriver.h"
#include "support/player/StallWatch.h"

namespace support {

class BattleWatch {
public:
    // Call after every frame.
    void Look();

    // A sentence for each.
    std::vector<std::string> faults() const;

private:
    struct Record {
        Vec3 position{};
        Vec3 forward{};
        float lastTurn = 0;
        // Rises with every sharp reversal of the unit's turning, and fades.
        float shaking = 0;
        float secondsInside = 0;
        float secondsIdleInReach = 0;
        bool isReported = false;
    };

    static void Follow(GameEntity unit, Record& record);
    static const char* FaultOf(const Record& record);

    StallWatch _stallWatch;
    std::map<std::uint64_t, Record> _records;
    std::vector<std::string> _faults;
};

}  // namespace support
