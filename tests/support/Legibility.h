// Looks at the battle as it is drawn, the way a new player would: is every price that should show there and readable,
// does anything lie over one, and can the hero be found wherever he walks?
#pragma once

#include <string>
#include <vector>

#include "support/GameDriver.h"

namespace support {

struct Glance {
    // Those on the open field, clear of the heads-up display.
    int pricesChecked = 0;
    int pricesHidden = 0;
    int pricesCovered = 0;
    bool heroHidden = false;
    // The font size of the smallest letters drawn, in pixels; infinite when none were.
    float smallestText = 0;
    // What was wrong, in words, for the log.
    std::vector<std::string> findings;
};

// Both draw the current frame. The level must be set up, and the game not over.
Glance LookAtBattle(GameDriver& game);
// Whether a pop-up or the loading overlay lies over the battle, or the battle is paused.
bool IsPopUpOpen();
// Only the text, for any screen.
float SmallestTextDrawn(GameDriver& game);

}  // namespace support
