// Builds all of a level that is not a building: ground, water, bridges, camps, scenery and light.
#pragma once

#include "content/levels/LevelLayout.h"
#include "content/levels/Terrain.h"
#include "engine/navigation/NavLayout.h"

namespace engine {
class SceneObject;
}

namespace content {

struct Catalog;

// The heights that feet and rays meet, and where one can walk. The caller adds the areas of walls and buildings.
NavLayout WalkableGround(const Terrain& terrain);

// Adds what is only to be looked at, beneath `parent`, which stands at the origin.
void AddLandscape(SceneObject& parent, const Catalog& catalog, const LevelLayout& level);

}  // namespace content
