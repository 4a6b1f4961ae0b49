// Lets armed buildings shoot at the nearest enemy in range, aiming ahead of it.
#pragma once

#include "game/world/System.h"

namespace Game {

class BuildingAttackSystem : public System {
public:
    explicit BuildingAttackSystem(GameContext& context);

    void Execute() override;

private:
    void Guard(GameEntity building, const BuildingAttackSettings& weapon);
    GameEntity GetNearest(Vec3 position, float range, float minRange) const;

    GameContext& _context;
    GameGroup _buildingGroup;
    GameGroup _enemyGroup;
};

}  // namespace Game
