// Where the hero is drawn: his figure and his health bar, which whatever floats over the battle should leave in sight.
#pragma once

#include <optional>

#include "content/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace content {

// In pixels; none while neither shows. His bar may still show while he falls.
std::optional<Rect> HeroOnScreen();
// The parts of it: his figure, and the bar over him.
std::optional<Rect> HeroFigureOnScreen();
std::optional<Rect> HeroBarOnScreen();
// The widget of his bar; none while it does not show.
const SceneObject* HeroBar();

}  // namespace content
