// The player only steers: the hero strikes by itself at the nearest enemy in front of it.
#pragma once

#include "game/world/System.h"

namespace Game {

class HeroAttackSystem : public System {
public:
    explicit HeroAttackSystem(GameContext& context);

    void Execute() override;

private:
    GameEntity GetNearestInAttackAngle(GameEntity hero) const;

    GameContext& _context;
    GameGroup _enemyGroup;
};

}  // namespace Game
