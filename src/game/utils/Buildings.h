// Reading a building's entity: its scene component, its settings, and the entries of those that apply at its level.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/world/Contexts.h"

namespace Game {

// Those that have been set up, whether or not they stand.
inline constexpr Matcher kBuildings = GameMatcher::AllOf(GameMatcher::Building, GameMatcher::Inited);
inline constexpr Matcher kWallsAndGates = kBuildings.AnyOf(GameMatcher::Wall, GameMatcher::Gate);

constexpr Matcher Standing(Matcher kind) {
    return kind.AllOf(kBuildings, GameMatcher::Constructed);
}

// The buildings that can be attacked.
inline constexpr Matcher kStandingDefences =
    Standing(GameMatcher::AnyOf(GameMatcher::Castle, GameMatcher::Tower, GameMatcher::Gate, GameMatcher::Wall));

inline BuildingController& ControllerOf(GameEntity building) {
    return *building.building().buildingController;
}

inline const BuildingSettings& BuildingSettingsOf(GameEntity building) {
    return *building.building().buildingSettings;
}

inline bool AllStand(const GameGroup& buildings) {
    return std::ranges::all_of(buildings, &GameEntity::isConstructed);
}

// 0 until it is built, then 1, and 2 once it is upgraded.
inline std::size_t CompletedLevels(GameEntity building) {
    return (building.isConstructed() ? 1 : 0) + (building.isUpgraded() ? 1 : 0);
}

// Null when the building has nothing of the kind at its level.
template <class Entry>
const Entry* LevelEntry(GameEntity building, const std::vector<Entry>& forEachLevel) {
    const std::size_t index = building.isUpgraded() ? 1 : 0;
    return index < forEachLevel.size() ? &forEachLevel[index] : nullptr;
}

}  // namespace Game
