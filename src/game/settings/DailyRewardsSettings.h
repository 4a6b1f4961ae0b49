// The reward of each day of the streak, the first day first.
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace Game {

struct DailyRewardsSettings {
    struct Reward {
        CurrencyType currencyType = CurrencyType::Coin;
        int value = 0;
    };

    std::vector<Reward> rewards{};
};

}  // namespace Game
