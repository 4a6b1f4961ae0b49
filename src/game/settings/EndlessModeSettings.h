// What the endless mode is played on, how its waves grow and what it pays.
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace Game {

struct UnitSettings;

struct EndlessModeSettings {
    struct Reward {
        int time = 0;  // seconds survived
        CurrencyType currencyType = CurrencyType::Coin;
        int value = 0;
    };

    std::vector<int> levels{};
    std::vector<Reward> rewards{};
    std::vector<Reward> miniRewards{};
    std::vector<const UnitSettings*> enemies{};
    int startDifficulty = 0;
    int addDifficultyPerWave = 0;
    int waveDelay = 0;
};

}  // namespace Game
