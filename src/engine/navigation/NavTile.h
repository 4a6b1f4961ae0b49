// Builds the square tiles that a navigation mesh is made of.
#pragma once

#include "engine/navigation/AreaGrid.h"

class dtNavMesh;

namespace engine {

// The side of a tile of the navigation mesh, in cells.
inline constexpr int kNavTileCells = 32;

// Traces the polygons of one tile from its cells and puts them into the mesh in place of the tile's old ones.
void ReplaceNavTile(dtNavMesh& mesh, glm::ivec2 tile, AreaGrid cells);

}  // namespace engine
