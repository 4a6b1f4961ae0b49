// What a building is to those who walk, see and shoot: its colliders, its obstacles, and the navigation areas under it.
#pragma once

#include "content/levels/LevelLayout.h"
#include "engine/navigation/NavLayout.h"

namespace content {

// Returns the root of the colliders and obstacles, which is inactive until the building's controller switches it on.
SceneObject& AddBody(SceneObject& building, const Plot& plot);

// The areas are there whether or not the building is: the units' masks decide what they mean.
void MarkAreas(NavLayout& layout, const Plot& plot);

}  // namespace content
