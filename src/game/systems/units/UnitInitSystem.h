// Sets a unit up once its object shows: its navigation, its animation and its health bar.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class UnitInitSystem : public System {
public:
    UnitInitSystem(GameContext& context, const GameSettings& gameSettings);

    void Execute() override;

private:
    void SetUp(GameEntity unit);

    GameContext& _context;
    const GameSettings& _gameSettings;
    GameGroup _unitGroup;
};

}  // namespace Game
