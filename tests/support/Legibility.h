// Looks at the battle as it is drawn, the way a new player would: is every price that the rules show there, true and
// readable, beside its own building, clear of the display's controls, and can the hero be found wherever he walks? It
// takes nothing on the game's word: prices come from the settings, places from the camera, looks from the pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "support/DrawnFrame.h"
#include "support/GameDriver.h"

namespace support {

// Offers that are not judged, by why.
struct LeftOut {
    // Nothing of them is drawn, and their building stands beneath a small, opaque widget of the display.
    int underTheDisplay = 0;
    // Nothing of them is drawn, and their building stands beyond the edge of the screen.
    int beyondTheEdge = 0;
    // Nothing of them is drawn, and no place about their building, whole on the screen and clear of the display's
    // controls and small opaque widgets, would stand nearer their building than any other.
    int withoutRoom = 0;
    // The build panels that the first level keeps back until their lesson.
    int heldBack = 0;
};

struct Glance {
    // A pop-up or the loading overlay lay over the battle, or it was paused: only the text was judged.
    bool popUp = false;
    int pricesChecked = 0;
    int pricesHidden = 0;
    int pricesCovered = 0;
    LeftOut leftOut;
    bool heroHidden = false;
    // The font size of the smallest letters drawn, in pixels; infinite when none were.
    float smallestText = 0;
    // What was wrong, in words, for the log.
    std::vector<std::string> findings;
};

// Draws the current frame and judges it. The level must be set up, and the game not over.
Glance LookAtBattle(GameDriver& game);
// The prices alone, in a frame as it was drawn and in the pixels that it came to.
Glance JudgePrices(const DrawnFrame& frame, const engine::Bitmap& pixels);
// Only the text, for any screen.
float SmallestTextDrawn(GameDriver& game);
// The least font size, in pixels, that reads on the current screen: small screens are looked at from nearer.
float LegibleTextFloor();

}  // namespace support
