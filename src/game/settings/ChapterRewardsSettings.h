// The nine rewards that every chapter offers for its stars.
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace Game {

struct ChapterRewardsSettings {
    struct Reward {
        int stars = 0;
        CurrencyType currencyType = CurrencyType::Coin;
        int value = 0;
    };

    std::vector<Reward> rewards{};
};

}  // namespace Game
