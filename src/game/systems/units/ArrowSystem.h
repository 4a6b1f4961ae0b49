// Flies every projectile along its arc, and hits whoever is where it lands: friend or foe.
#pragma once

#include "engine/core/Pool.h"
#include "game/world/System.h"

namespace Game {

class ArrowSystem : public System {
public:
    explicit ArrowSystem(GameContext& context);

    void Execute() override;

private:
    void Launch(GameEntity projectile);
    void Fly(GameEntity projectile);
    void Land(GameEntity projectile);

    GameContext& _context;
    GameGroup _notInitedArrowGroup;
    GameGroup _arrowGroup;
    GameGroup _unitGroup;
    GameGroup _buildingGroup;
    Pool<Handle<ArcPath>> _splineContainersPool;
};

}  // namespace Game
