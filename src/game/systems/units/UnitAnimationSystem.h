// Tells each unit's animation controller what the unit is doing.
#pragma once

#include "game/world/System.h"

namespace Game {

class UnitAnimationSystem : public System {
public:
    explicit UnitAnimationSystem(GameContext& context);

    void Execute() override;

private:
    GameGroup _unitGroup;
};

}  // namespace Game
