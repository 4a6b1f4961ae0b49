// Once a frame, after the grids are arranged, makes the frame's `ClearList` of what must stay clear, turn by turn in
// the order of `ClearKind`: each `KeepClear` adds itself in the turn of its kind, once that turn's `Arranger`s have
// laid themselves out around what came before. The floaters settle in two of these turns: those that something points
// at first, the rest last, each clear of all that came before it and never far from what it belongs to; those that
// cannot are hidden. The place is worked out anew from the frame's rectangles; the move toward it is a glide, or a jump
// where a glide would pass over something.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/ClearList.h"
#include "engine/ui/FloatingPlaces.h"

namespace engine {

class Arranger;
class Floater;
class KeepClear;

class FloatingLayout {
public:
    void Register(Floater& floater);
    void Register(KeepClear& area);
    void Register(Arranger& arranger);

    void Arrange(float seconds);
    // While it is timed, how long the last `Arrange` took by the steady clock: to measure it in the frames that run it.
    void setTimed(bool timed) { _timed = timed; }
    double lastSeconds() const { return _lastSeconds; }
    // As made in the last frame.
    const ClearList& list() const { return _list; }
    std::size_t floaterCount() const { return _floaters.size(); }
    // The floater that `object` belongs to or that belongs to it, as the offers of a building do; none if none.
    Floater* FloaterOf(const SceneObject& object) const;

private:
    // The floaters that settle in one turn, and where they went in the last frame, which stands while nothing that
    // they settle around has changed.
    struct Turn {
        std::vector<Floater*> floaters;
        std::vector<FloaterRequest> requests;
        // Those of every request, in one run, and how many each has.
        std::vector<Vec2> buttons, pointedAt;
        std::vector<std::size_t> buttonCounts, pointedAtCounts;
        std::vector<FloaterPlace> places;
        std::vector<FloaterRequest> lastRequests;
        std::vector<Vec2> lastButtons, lastPointedAt;
        std::vector<ClearList::Entry> lastEntries;

        void Clear();
        void Add(Floater& floater, Vec2 anchor, const Rect& wanted, std::span<const Vec2> own,
                 const SceneObject* lesson);
        void Finish();
        bool Unchanged(std::span<const ClearList::Entry> before) const;
    };

    void Gather();
    void AddKeptClear(ClearKind kind);
    void Settle(Turn& turn, ClearKind kind, float step);
    void Glide(Floater& floater, const FloaterPlace& place, const Rect& wanted, float step);
    bool Blocked(const Rect& rect, const Floater& floater) const;

    std::vector<Handle<Floater>> _floaters;
    std::vector<Handle<KeepClear>> _areas;
    std::vector<Handle<Arranger>> _arrangers;

    ClearList _list;
    Turn _lessons, _others;
    // Those of every floater shown; kept between frames only to spare allocations.
    std::vector<Vec2> _anchors;
    std::vector<const SceneObject*> _lessonObjects;
    bool _timed = false;
    double _lastSeconds = 0;
};

}  // namespace engine
