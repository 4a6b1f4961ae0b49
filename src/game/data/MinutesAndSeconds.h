// A duration as a clock shows it, with the fraction of a second dropped. The minutes go on beyond 59.
#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Game {

struct MinutesAndSeconds {
    int minutes = 0;
    int seconds = 0;

    static MinutesAndSeconds Of(float time) {
        const int whole = FloorToInt(time);
        return {whole / 60, whole % 60};
    }
};

}  // namespace Game
