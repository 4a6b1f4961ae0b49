// Where widgets that hover beside things in the world go, so that each shows whole: on the screen, off the widgets
// that must stay clear, and off one another. A pure function of rectangles, so that its every case can be tried alone.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// In screen pixels.
struct FloatRequest {
    // Where it would lie if it were not moved.
    Rect wanted;
    // The point in the world that it belongs to, on the screen.
    Vec2 anchor{0};
    // How far it is moved now: while it cannot be where it is wanted, it stays there as long as that is free, rather
    // than jump between two places as the camera moves.
    Vec2 shift{0};
};

struct ClearArea {
    Rect rect;
    // What lies beneath it cannot be reached: a float anchored there is hidden rather than moved out.
    bool hidesWhatIsUnder = false;
    // The index of one float that need not keep clear of it, such as the one that it points at; -1 for none.
    int spares = -1;
};

struct FloatPlace {
    enum class Outcome { Shown, UnderCover, BeyondTheEdge, NoRoom };

    Vec2 shift{0};
    Outcome outcome = Outcome::Shown;

    bool shown() const { return outcome == Outcome::Shown; }
    bool operator==(const FloatPlace&) const = default;
};

// Each float in turn takes the place where it is wanted if that is free of the areas and of those before it, keeping
// `gap` from them, or else stays where it is, or else takes the nearest free place; earlier ones are never moved for
// later ones.
std::vector<FloatPlace> PlaceFloats(std::span<const FloatRequest> floats, std::span<const ClearArea> areas,
                                    const Rect& field, float gap);

}  // namespace engine
