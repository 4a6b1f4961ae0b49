// The state of the running level that its systems share.
#pragma once

#include "game/data/Resources.h"

namespace Game {

struct LevelData {
    float gameOverTimer = 0;  // seconds for which the win or the loss has held
    Resources resources{};
    float timer = 0;

    bool IsResourcesEnough(const Resources& cost) const { return resources.Covers(cost); }
    // Pays whether or not the stock covers the cost.
    void Pay(const Resources& cost) { resources -= cost; }
};

}  // namespace Game
