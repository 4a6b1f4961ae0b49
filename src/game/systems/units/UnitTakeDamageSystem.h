// Applies the hits of the frame: units lose health and die, buildings lose structure and fall.
#pragma once

#include "game/world/System.h"

namespace Game {

class UnitTakeDamageSystem : public System {
public:
    explicit UnitTakeDamageSystem(GameContext& context);

    void Execute() override;

private:
    void HurtUnit(GameEntity unit);
    void HurtBuilding(GameEntity entity);
    void Raze(GameEntity entity);

    GameContext& _context;
    GameGroup _unitGroup;
    GameGroup _buildingGroup;
};

}  // namespace Game
