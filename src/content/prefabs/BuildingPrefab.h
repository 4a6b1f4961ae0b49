// Puts one building of a level together: its looks, its effects, its solid body, its buttons and its controller.
#pragma once

#include "content/levels/LevelLayout.h"

namespace content {

struct Catalog;

// Returns the building's object, a child of `level` that stands on ground of that height.
SceneObject& AddBuilding(SceneObject& level, const Catalog& catalog, const Plot& plot, float groundHeight);

}  // namespace content
