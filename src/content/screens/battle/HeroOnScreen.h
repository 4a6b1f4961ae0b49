// Where the hero is drawn: his figure and his health bar, which whatever floats over the battle should leave in sight.
#pragma once

#include <optional>

#include "content/Prelude.h"
#include "engine/core/Math.h"

namespace content {

// In pixels; none while no hero is shown.
std::optional<Rect> HeroOnScreen();

}  // namespace content
