// What is seen of a building: a look for each of its levels, its stages of damage and its collapse.
#pragma once

#include "content/levels/LevelLayout.h"
#include "game/controllers/battle/BuildingController.h"

namespace content {

struct Catalog;

// Adds them beneath the building, and enters them in its controller's fields.
void AddLooks(SceneObject& building, const Catalog& catalog, const Plot& plot, BuildingControllerFields& fields);

// The names of the models that this kind of building is shown with.
std::vector<std::string> ModelsOf(BuildingType type);

}  // namespace content
