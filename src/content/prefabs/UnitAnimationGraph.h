// How a unit's clips follow from the parameters that the game sets.
#pragma once

#include "content/Prelude.h"
#include "engine/render/AnimationGraph.h"
#include "game/settings/UnitSettings.h"

namespace content {

// The marker that the walk passes at each footfall.
inline constexpr const char* kFootfall = "footfall";

AnimationGraphRef MakeUnitAnimationGraph(const UnitSettings& unit, bool walksWhileAttacking);

}  // namespace content
