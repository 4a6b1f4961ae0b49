// Shows the puff left by a unit that has finished dying, for as long as it lasts.
#pragma once

#include "game/world/System.h"

namespace Game {

class DeathEffectSystem : public System {
public:
    explicit DeathEffectSystem(GameContext& context);

    void Execute() override;

private:
    GameGroup _notInitedEffectGroup;
    GameGroup _effectGroup;
};

}  // namespace Game
