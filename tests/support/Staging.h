// Stages a fight in a running level: puts units where they are wanted, without waves or production.
#pragma once

#include <cstdint>
#include <optional>

#include "support/GameDriver.h"

namespace support {

// The shipped content with one level changed: its waves never come, and of its plots only the castle stands, with the
// wall and the gate if `walled`.
std::shared_ptr<Catalog> StagedCatalog(int levelId, bool walled);
// The first level that has a wall with a gate, and a tower.
int FirstWalledLevel();

// The unit's object takes a few frames to show. The settings must outlive the level.
GameEntity SpawnEnemy(const UnitSettings& settings, Vec2 position);
GameEntity SpawnSoldier(const UnitSettings& settings, Vec2 position);

// None if the level has no such building.
GameEntity FirstBuilding(BuildingType type);

// Changes with every unit's place, facing and health, and with every building's structure.
std::uint64_t HashBattle();

}  // namespace support
