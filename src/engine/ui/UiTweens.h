// The tweens that move, tint and fade widgets.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween TweenAnchoredMove(UiRect& rect, Vec2 end, float duration);
// Swings the anchored position around `center`; positive degrees run counter-clockwise.
Tween TweenCircle(UiRect& rect, Vec2 center, float degrees, float duration);
Tween TweenColor(Graphic& graphic, Color end, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);

}  // namespace engine
