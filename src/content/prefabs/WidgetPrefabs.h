// The widgets that a battle loads by address: resource icons, health bars and the arrows toward unseen enemies.
#pragma once

namespace content {

void RegisterWidgetPrefabs();

}  // namespace content
