#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad, InOutQuad, OutCubic, OutBack };

// Maps progress from 0 to 1 onto the eased amount, which is exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace engine
