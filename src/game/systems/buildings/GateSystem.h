// Opens a standing gate while one of the player's units is near it. The doors finish a swing before they turn back.
#pragma once

#include "game/world/System.h"

namespace Game {

class GateSystem : public System {
public:
    explicit GateSystem(GameContext& context);

    void Execute() override;

private:
    bool IsFriendNear(const GateController& gate) const;

    GameGroup _unitsGroup;
    GameGroup _gateGroup;
};

}  // namespace Game
