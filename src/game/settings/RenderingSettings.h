// How the battle is framed.
#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Game {

struct RenderingSettings {
    Vec3 cameraPosition{};  // relative to the hero
};

}  // namespace Game
