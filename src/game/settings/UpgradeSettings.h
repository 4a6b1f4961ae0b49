// The permanent upgrades offered to heroes or to generals, and how their price grows.
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace Game {

struct UpgradeSettings {
    int maxLevel = 0;
    int baseCost = 0;
    float costMultiplier = 0;
    std::vector<UpgradeType> availableUpgrades{};
};

}  // namespace Game
