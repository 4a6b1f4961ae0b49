// Chooses what every soldier, general and enemy goes for, and starts an attack when that is in reach and in front.
#pragma once

#include "game/systems/units/TargetFinder.h"
#include "game/world/System.h"

namespace Game {

class UnitAiSystem : public System {
public:
    explicit UnitAiSystem(GameContext& context);

    void Execute() override;

private:
    void CheckWalls();
    void DirectSoldier(GameEntity soldier, GameEntity hero);
    void DirectEnemy(GameEntity enemy);
    GameEntity ChooseEnemyTarget(GameEntity enemy);

    GameContext& _context;
    GameGroup _soldierGroup;
    GameGroup _enemyGroup;
    GameGroup _towerGroup;
    GameGroup _gateGroup;
    GameGroup _allWallAndGateGroup;
    GameGroup _bannerGroup;
    bool _isAllWallConstructed = false;
    TargetFinder _soldiers;
    TargetFinder _enemies;
    TargetFinder _towers;
};

}  // namespace Game
