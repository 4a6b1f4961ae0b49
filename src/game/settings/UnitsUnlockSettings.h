// The prices of the hero cards or of the general cards. The first card is free, so entry i prices card i + 1.
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace Game {

struct UnitSettings;

struct UnitsUnlockSettings {
    struct UnitUnlock {
        const UnitSettings* unitSettings = nullptr;
        CurrencyType currencyType = CurrencyType::Coin;
        int cost = 0;
    };

    std::vector<UnitUnlock> unitUnlocks{};
};

}  // namespace Game
