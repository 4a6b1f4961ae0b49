#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Game::RectExtensions {

// Where a ray from the centre leaves the rectangle. The angle is in degrees, counter-clockwise from straight up.
Vec2 IntersectionByAngleFromCenter(const Rect& rect, float angle);

}  // namespace Game::RectExtensions
