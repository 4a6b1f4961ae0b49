// Finds the best quality that the machine can afford, by watching how much of their time the frames use up.
#pragma once

#include <vector>

#include "engine/render/Quality.h"

namespace engine {

class QualityGovernor {
public:
    Quality quality() const { return _quality; }

    // `load` is the time that a frame took, as a share of the time it had.
    void Record(float load);

private:
    void Judge(float typicalLoad);

    // Smoothing has to be earned, which also brings the first picture sooner.
    Quality _quality = Quality::Plain;
    std::vector<float> _loads;
    int _easySpells = 0;
    // Doubles with every step down, so that a machine on the brink settles instead of going back and forth.
    int _easySpellsNeeded = 1;
};

}  // namespace engine
