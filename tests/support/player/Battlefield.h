// What a player can tell about the running level by looking at it.
#pragma once

#include <vector>

#include "game/data/Enums.h"
#include "game/world/Contexts.h"

namespace support {

// Those that are set up and alive.
GameGroup LivingUnits();
GameGroup LivingEnemies();
GameGroup DroppedCoins();
// Built or not.
GameGroup Buildings();
std::vector<GameEntity> BuildingsOf(Game::BuildingType type);

// Where a unit, a coin or a building stands.
engine::Vec3 PlaceOf(GameEntity entity);
float DistanceBetween(engine::Vec3 a, engine::Vec3 b);

// The direction in which to set out for a goal, around whatever is in the way; zero when there is no getting nearer.
engine::Vec2 WayToward(GameEntity unit, engine::Vec3 goal);

}  // namespace support
