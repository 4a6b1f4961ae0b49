// Plays the particles of a hit and keeps them on their target, until they are over or the target is gone.
#pragma once

#include "game/world/System.h"

namespace Game {

class HitEffectSystem : public System {
public:
    explicit HitEffectSystem(GameContext& context);

    void Execute() override;

private:
    GameGroup _notInitedEffectGroup;
    GameGroup _effectGroup;
};

}  // namespace Game
