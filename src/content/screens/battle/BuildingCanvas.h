// The buttons and prices that float over a building.
#pragma once

#include "content/Prelude.h"
#include "game/controllers/battle/BuildingController.h"

namespace content {

// Fills the canvas's fields from the building's `_type` and `_buildingSettings`.
void AddBuildingCanvas(SceneObject& building, BuildingControllerFields& fields);

}  // namespace content
