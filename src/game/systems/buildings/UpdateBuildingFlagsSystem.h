// Repaints the flag of every building that flies one, on request.
#pragma once

#include "game/world/System.h"

namespace Game {

class UpdateBuildingFlagsSystem : public ReactiveSystem {
public:
    explicit UpdateBuildingFlagsSystem(GameContext& gameContext);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    GameGroup _buildingGroup;
};

}  // namespace Game
