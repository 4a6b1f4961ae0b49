// The campaign screen: the chapter with its stars, and a card with the picture of one level.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/LevelSelectorController.h"

namespace content {

// Its chest leads to the `rewards` screen.
LevelSelectorController& AddLevelSelector(SceneObject& parent, const Catalog& catalog, SceneObject& rewards);

}  // namespace content
