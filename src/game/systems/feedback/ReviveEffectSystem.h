// Shows the bursts of light of a revive, for as long as each lasts.
#pragma once

#include "game/world/System.h"

namespace Game {

class ReviveEffectSystem : public System {
public:
    explicit ReviveEffectSystem(GameContext& context);

    void Execute() override;

private:
    GameGroup _notInitedEffectGroup;
    GameGroup _effectGroup;
};

}  // namespace Game
