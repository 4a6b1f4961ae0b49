// Turns a map's terrain into what navigation and physics work with.
#pragma once

#include "content/levels/Terrain.h"
#include "engine/navigation/NavLayout.h"

namespace content {

// The heights that feet and rays meet, and where one can walk. The caller adds the areas of walls and buildings.
NavLayout WalkableGround(const Terrain& terrain);

}  // namespace content
