// Who counts as a soldier, and how many of them the player may have.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/Contexts.h"

namespace Game {

// Those whose object is still loading are among them.
inline constexpr engine::ecs::Matcher kLivingSoldier =
    GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::AddressablesAsset)
        .NoneOf(GameMatcher::Hero, GameMatcher::General, GameMatcher::Enemy, GameMatcher::Death);

// The base cap, raised by each of the buildings that is upgraded.
inline int SoldierCap(const GameSettings& settings, const GameGroup& buildings) {
    int cap = settings.maxSoldiersCount;
    for (GameEntity building : buildings) {
        if (building.isUpgraded()) cap += building.building().buildingSettings->additionalSoldiersOnUpgrade;
    }
    return cap;
}

}  // namespace Game
