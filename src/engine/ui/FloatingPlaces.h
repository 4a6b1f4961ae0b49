// Where floaters go, so that each shows whole: in the field, off what must stay clear and off one another, and close to
// what it belongs to. A pure function of rectangles, so that its every case can be tried alone.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ui/ClearList.h"

namespace engine {

struct FloaterPlace {
    enum class Outcome { Shown, UnderCover, BeyondTheEdge, NoRoom };

    Vec2 shift{0};
    Outcome outcome = Outcome::Shown;

    bool shown() const { return outcome == Outcome::Shown; }
    bool operator==(const FloaterPlace&) const = default;
};

// In screen pixels.
struct FloaterRequest {
    // Where it would lie if it were not moved.
    Rect wanted;
    // The point in the world that it belongs to, on the screen.
    Vec2 anchor{0};
    // How far it is moved now: while it cannot be where it is wanted, it stays there as long as that is free, rather
    // than jump between two places as the camera moves.
    Vec2 shift{0};
    // The centres of its buttons, unmoved.
    std::span<const Vec2> buttons;
    // Of those, the ones that something points at: where the others cannot all stay nearer their own anchor, these at
    // least must, and the floater shows all the same, since what points at it tells whose it is.
    std::span<const Vec2> pointedAt;
    const SceneObject* owner = nullptr;
    // As last placed: where it found no room, it is first asked whether it finds any at all among what lay there before
    // any floater, and where it finds none it is hidden without a search among the others.
    FloaterPlace last;

    // Their buttons aside.
    bool SameAs(const FloaterRequest& other) const {
        return wanted == other.wanted && anchor == other.anchor && shift == other.shift && owner == other.owner &&
               last == other.last;
    }
};

struct FloaterRules {
    // Kept from everything, in pixels.
    float gap = 0;
    // How much further from its anchor than where it is wanted a button may be moved, in pixels, into the field and
    // out of the way of others: further, and it would look like another's. One without buttons may be moved as far.
    // A button wanted nearer its anchor than others are to theirs may go as far from it as they may.
    float reach = 0;
    // Of every floater, shown or not: a button must stay nearer its own anchor than any other.
    std::span<const Vec2> anchors;
};

// Each floater in turn takes the place where it is wanted if that is free of the list and of those before it, keeping
// `gap` from them, or else stays where it is, or else takes the nearest free place where each of its buttons is within
// reach and still nearer its own anchor than any other. Rounded corners leave what lies beyond their rounding free.
// Where there is no such place clear of all, it may lie over the edge of the lenient kinds, or nearer to what lies
// about it than the gap, and then over the lenient kinds wholly, first kept apart from the rest and then nearer to it.
// Where there is none at all, the few earlier ones in the way of its place move for it if they find room elsewhere, or
// one in the way of where it is wanted moves first to a place of its own that leaves it room; else it is hidden. One
// that finds no place even flush and over the lenient kinds among what lay in the list before any floater is hidden
// without a search among the others. Each one shown joins the list as an entry of `kind`. `places` has one for each
// request.
void PlaceFloaters(std::span<const FloaterRequest> floaters, const FloaterRules& rules, ClearKind kind, ClearList& list,
                   std::span<FloaterPlace> places);

}  // namespace engine
