// One level played to its end, and how it went.
#pragma once

#include <string>
#include <vector>

#include "support/GameDriver.h"

namespace support {

enum class Effort { Playing, Idle };

struct BattleReport {
    bool won = false;
    float seconds = 0;
    int mostUnits = 0;
    float longestStall = 0;
    std::vector<std::string> stalls;
};

// Returns once the level's pop-up is up, or after so long that it never will be.
BattleReport FightBattle(GameDriver& game, Effort effort);

}  // namespace support
