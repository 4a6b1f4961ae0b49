// Advances every attack and, at its hit time, lands the blow or looses the projectile.
#pragma once

#include "game/world/System.h"

namespace Game {

class UnitAttackSystem : public System {
public:
    explicit UnitAttackSystem(GameContext& context);

    void Execute() override;

private:
    void Resolve(GameEntity unit);
    void AttackTarget(GameEntity unit);
    void Shoot(GameEntity unit, int damage);

    GameContext& _context;
    GameGroup _unitGroup;
    GameGroup _attackedAndDamagedUnitGroup;
};

}  // namespace Game
