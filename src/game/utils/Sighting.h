// Where a point lies as seen from the middle of the screen: what an arrow or a hand needs in order to point at it.
#pragma once

#include "engine/core/Screen.h"
#include "game/Prelude.h"

namespace Game {

struct Sighting {
    // The point is in pixels.
    explicit Sighting(Vec2 point)
        : onScreen(Screen::current().bounds().Contains(point)),
          angle(SignedAngle(Vec2(kUp), point - Screen::current().bounds().center())) {}

    bool onScreen;  // the border counts as on screen
    float angle;    // degrees counter-clockwise from straight up
};

}  // namespace Game
