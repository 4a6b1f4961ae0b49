// Who counts as a soldier, and how many of them the player may have.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/Contexts.h"

namespace Game {

// Soldiers and generals count from the moment they are made, before their objects show.
inline constexpr Matcher kEnlisted =
    GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::AddressablesAsset).NoneOf(GameMatcher::Death);
inline constexpr Matcher kEnlistedSoldiers =
    kEnlisted.NoneOf(GameMatcher::Hero, GameMatcher::General, GameMatcher::Enemy);
inline constexpr Matcher kEnlistedGenerals = kEnlisted.AllOf(GameMatcher::General);

// The base cap, raised by each of the buildings that is upgraded.
inline int SoldierCap(const GameSettings& settings, const GameGroup& buildings) {
    int cap = settings.maxSoldiersCount;
    for (GameEntity building : buildings) {
        if (building.isUpgraded()) cap += building.building().buildingSettings->additionalSoldiersOnUpgrade;
    }
    return cap;
}

}  // namespace Game
