// The areas of a level's navigation mesh, as bits of an agent's mask, and the tag of the walls' colliders.
#pragma once

#include "engine/navigation/NavLayout.h"
#include "game/Prelude.h"

namespace Game {

inline constexpr AreaMask kWalkableMask = kGroundArea;
inline constexpr AreaMask kBuildingMask = 8;
inline constexpr AreaMask kWallMask = 16;
inline constexpr AreaMask kGateMask = 32;

inline constexpr const char* kWallTag = "Wall";

}  // namespace Game
