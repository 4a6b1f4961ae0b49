// Pictures for the menus, drawn from the game's own models the first time they are shown. The catalog must outlive
// them.
#pragma once

#include "content/Catalog.h"

namespace content {

// Square: the whole figure, against a clear background.
TextureRef Portrait(const Catalog& catalog, const UnitSettings& unit);

// Square: the level's stronghold, fully built, with its first attackers on the road.
TextureRef LevelPicture(const Catalog& catalog, int levelId);

}  // namespace content
