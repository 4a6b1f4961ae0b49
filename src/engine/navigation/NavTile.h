// Builds the square tiles that a navigation mesh is made of.
#pragma once

#include "engine/navigation/AreaGrid.h"

class dtNavMesh;

namespace engine {

// The side of a tile, and how far beyond it the cells matter to it. Both are in cells.
inline constexpr int kNavTileCells = 32;
inline constexpr int kNavTileBorder = 1;

// Traces the polygons of one tile from its cells, border included, and puts them in place of the tile's old ones.
void ReplaceNavTile(dtNavMesh& mesh, glm::ivec2 tile, const AreaGrid& cells);

}  // namespace engine
