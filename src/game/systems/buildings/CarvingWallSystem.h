// While every wall and gate stands, the player's units pass only through the gate, and enemies walk up to the wall to
// attack it. Once one is missing, those that stand are cut out of the navigation mesh and everyone takes the breach.
#pragma once

#include "game/world/System.h"

namespace Game {

class CarvingWallSystem : public System {
public:
    explicit CarvingWallSystem(GameContext& context);

    void Execute() override;

private:
    bool IsAllConstructed() const;

    GameGroup _buildingGroup;
    GameGroup _soldierGroup;
};

}  // namespace Game
