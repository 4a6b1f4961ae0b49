// The look that all maps of a chapter share, from assets/lands/. Its scenery is assets/models/scenery/NAME_*.glb.
#pragma once

#include <array>
#include <string>

#include "content/Prelude.h"
#include "engine/core/Math.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEffect.h"

namespace content {

struct Land {
    std::string name{};

    // Open ground is mottled between the first two.
    Color ground{};
    Color patches{};
    Color wilds{};
    Color road{};
    Color shore{};
    Color shallows{};
    Color depths{};
    // Lava in place of water.
    bool molten = false;

    // How often each of the three kinds of tree grows, relative to the others.
    std::array<float, 3> trees{};
    // The shares of the wilds that are wooded and that are rocky.
    float woods = 0;
    float cliffs = 0;
    // How high the wilds rise around the open ground.
    float relief = 0;

    Lighting lighting{};
    // What fills the air, if anything.
    ParticleEffectRef weather{};
};

}  // namespace content
