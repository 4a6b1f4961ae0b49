// All that the level scene shows over the battle: the joystick, the panels, the pop-ups and the loading overlay.
#pragma once

#include "content/Catalog.h"
#include "game/features/GameControllerFields.h"

namespace content {

// Fills the fields that refer to widgets.
void AddHud(SceneObject& root, const Catalog& catalog, GameControllerFields& fields);

}  // namespace content
