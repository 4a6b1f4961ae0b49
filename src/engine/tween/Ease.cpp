/*
 * Computes each easing curve from a closed formula.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    // Settling the ends first keeps rounding from missing 0 or 1, and clamps progress outside the
    // range.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        // Passes 1 before it settles: at t = 0.7 the result is about 1.08.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace engine
