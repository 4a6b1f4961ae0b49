// The widgets that a battle loads by address: resource icons, health bars and the arrows toward unseen enemies.
#pragma once

namespace content {

// In canvas units.
inline constexpr float kEnemyArrowSide = 68;

void RegisterWidgetPrefabs();

}  // namespace content
