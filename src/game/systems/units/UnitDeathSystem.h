// Ends a dying unit with its effect and its coins, and lets its body go. The hero's stays, for a revive.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class UnitDeathSystem : public System {
public:
    UnitDeathSystem(GameContext& context, const GameSettings& gameSettings);

    void Execute() override;

private:
    void End(GameEntity unit);
    void AddDeathEffect(const UnitSettings& unitSettings, Vec3 position);
    void SpawnResources(const Resources& resources, Vec3 position);

    GameContext& _context;
    const GameSettings& _gameSettings;
    GameGroup _unitGroup;
};

}  // namespace Game
