// The light and the air of a scene: one sun, light from the sky and from the ground, haze in the distance.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Lighting {
    // Toward the sun.
    Vec3 sunDirection{-0.62f, 0.75f, -0.38f};

    // Amounts of red, green and blue light, summed linearly.
    Vec3 sun{1.0f, 0.86f, 0.62f};
    Vec3 sky{0.30f, 0.38f, 0.55f};
    Vec3 ground{0.26f, 0.24f, 0.22f};

    // What shows where nothing is drawn, and what the distance fades to.
    Color background{0.66f, 0.84f, 0.96f, 1};
    // How much of the background covers something twice as far away as the focus.
    float haze = 0;
    // How much of the sun passing clouds take away.
    float clouds = 0;
    // How much darker the corners of the picture are.
    float vignette = 0;
};

}  // namespace engine
