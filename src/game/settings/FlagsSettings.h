// The flags that the player can buy and fly, all pictured in one texture.
#pragma once

#include <vector>

#include "engine/assets/SharedAssets.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"

namespace Game {

struct FlagsSettings {
    // The material of a model that the flag is painted on.
    static constexpr int kMaterialId = 1;

    struct Flag {
        Vec2 offset{};  // of its picture in the texture
        CurrencyType currencyType = CurrencyType::Coin;
        int cost = 0;
    };

    TextureRef texture{};
    std::vector<Flag> flags{};
};

}  // namespace Game
