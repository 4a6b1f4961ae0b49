// What the permanent upgrades add to a unit. Only the hero and generals have any.
#pragma once

#include "game/components/Components.h"

namespace Game {

// The multiplier times the level, to the nearest integer with ties going to the even one.
int UpgradeBonus(float multiplier, int level);

// The level that the player has bought for this unit; 0 for a soldier or an enemy.
int UpgradeLevel(GameEntity unit, UpgradeType type);

int FullHealth(GameEntity unit);

}  // namespace Game
