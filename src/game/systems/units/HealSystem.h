// Heals the hero and generals one point at a time while they stand in the heal zone of a standing building.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class HealSystem : public System {
public:
    HealSystem(GameContext& context, const GameSettings& gameSettings);

    void Execute() override;

private:
    void FollowTargets();
    void Tend(GameEntity unit);
    void HealOnePoint(GameEntity unit);
    bool IsInHealZone(GameEntity unit) const;
    float GetHealDelay(GameEntity unit) const;

    GameContext& _context;
    const GameSettings& _gameSettings;
    GameGroup _healZoneGroup;
    GameGroup _healGroup;
    GameGroup _notInitedHealEffectGroup;
    GameGroup _healEffectGroup;
};

}  // namespace Game
