// Walks every unit but the hero to its target and turns it to face it. A unit that attacks stands still as an
// obstacle, and after a while carves the navigation mesh so that the others find their way around it.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class UnitMoveSystem : public System {
public:
    UnitMoveSystem(GameContext& context, const GameSettings& gameSettings);

    void Execute() override;

private:
    void Stand(Move& move) const;
    void GetGoing(Move& move) const;
    void UpdateEnemyAreaMask(GameEntity enemy) const;
    void UpdateFollowingDistance(GameEntity soldier) const;

    const GameSettings& _gameSettings;
    GameGroup _unitGroup;
    GameGroup _gateGroup;
};

}  // namespace Game
