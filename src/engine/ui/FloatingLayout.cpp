/*
 * Finds each floater a place on the screen once a frame and glides it there. `Gather` first sorts
 * the active floaters into two turns, those tied to a lesson and the others, and records what each
 * asks for. `Arrange` then walks the kinds in order while the clear list grows, so that each turn
 * sees what settled before it. `Settle` reuses last frame's places if its input is the same, or
 * else calls `PlaceFloaters`, and `Glide` moves each floater toward its place.
 */
#include "engine/ui/FloatingLayout.h"

#include <chrono>

#include "engine/core/Screen.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/KeepClear.h"

namespace engine {
namespace {

// The room kept around each floater, in canvas units, so that the outlines and lips drawn around widgets stay apart
// too.
constexpr float kGap = 10;
// In canvas units: a button moved further from its building than two buttons' sides beyond where it is wanted reads as
// another's.
constexpr float kReach = 192;
// In pixels a second: quickly enough that one that appears has made room within a few frames.
constexpr float kSpeed = 2400;

template <class T>
void DropGone(std::vector<Handle<T>>& handles) {
    // The loops in `Arrange` and its helpers use the handles unchecked, so this has to run before
    // them.
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

bool Belong(const SceneObject& floater, const SceneObject& object) {
    // Either may hold the other: a lesson can be one button of a floater, or an object that the
    // floater hangs under.
    return object.IsWithin(floater) || floater.IsWithin(object);
}

}  // namespace

// Leaves the places and the `last` copies alone, since `Settle` compares this frame with them.
void FloatingLayout::Turn::Clear() {
    floaters.clear();
    requests.clear();
    buttons.clear();
    buttonCounts.clear();
    pointedAt.clear();
    pointedAtCounts.clear();
}

void FloatingLayout::Turn::Add(Floater& floater, Vec2 anchor, const Rect& wanted, std::span<const Vec2> own,
                               const SceneObject* lesson) {
    floaters.push_back(&floater);
    buttons.insert(buttons.end(), own.begin(), own.end());
    // Only the count is kept for now: `buttons` may still reallocate as it grows, which would
    // leave spans into it dangling.
    buttonCounts.push_back(own.size());
    pointedAtCounts.push_back(lesson ? floater.ButtonsWithin(*lesson, pointedAt) : 0);
    requests.push_back({.wanted = wanted,
                        .anchor = anchor,
                        .shift = floater.shift(),
                        .owner = &floater.object(),
                        .last = floater.place()});
}

// The buttons lie in one run, which is complete only now.
void FloatingLayout::Turn::Finish() {
    for (std::size_t i = 0, next = 0, nextPointed = 0; i < requests.size(); ++i) {
        // Counts of 2, 0 and 3 give runs that start at 0, 2 and 2.
        requests[i].buttons = std::span<const Vec2>(buttons).subspan(next, buttonCounts[i]);
        requests[i].pointedAt = std::span<const Vec2>(pointedAt).subspan(nextPointed, pointedAtCounts[i]);
        next += buttonCounts[i];
        nextPointed += pointedAtCounts[i];
    }
}

bool FloatingLayout::Turn::Unchanged(std::span<const ClearList::Entry> before) const {
    // Button centres are compared as whole lists, apart from the requests that view them.
    return requests.size() == lastRequests.size() && buttons == lastButtons && pointedAt == lastPointedAt &&
           std::ranges::equal(before, lastEntries) &&
           std::ranges::equal(requests, lastRequests,
                              [](const FloaterRequest& a, const FloaterRequest& b) { return a.SameAs(b); });
}

void FloatingLayout::Register(Floater& floater) {
    _floaters.emplace_back(floater);
}

void FloatingLayout::Register(KeepClear& area) {
    _areas.emplace_back(area);
}

void FloatingLayout::Register(Arranger& arranger) {
    _arrangers.emplace_back(arranger);
}

Floater* FloatingLayout::FloaterOf(const SceneObject& object) const {
    for (const Handle<Floater>& floater : _floaters) {
        // The first one registered wins. Handles are checked here because this can be called
        // between two frames, when some may be gone.
        if (floater && Belong(floater->object(), object)) return floater.get();
    }
    return nullptr;
}

void FloatingLayout::Arrange(float seconds) {
    const auto start = _timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    DropGone(_floaters);
    DropGone(_areas);
    DropGone(_arrangers);
    // Comes before `Gather`, which already adds the floaters under a finger to the list.
    _list.Reset(Screen::current().safeArea());
    Gather();
    for (int turn = 0; turn < kClearKinds; ++turn) {
        const auto kind = static_cast<ClearKind>(turn);
        for (const Handle<Arranger>& arranger : _arrangers) {
            // Arrangers go before the kept-clear areas of their kind, so an area that follows an
            // arranger is read where it has just settled.
            if (arranger->turn() == kind && arranger->activeAndEnabled()) arranger->Arrange(_list);
        }
        AddKeptClear(kind);
        // The step is in pixels: a frame of 1/60 second allows 2400 / 60 = 40.
        if (kind == ClearKind::Lesson) Settle(_lessons, kind, kSpeed * seconds);
        if (kind == ClearKind::Floater) Settle(_others, kind, kSpeed * seconds);
    }
    if (_timed) _lastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Which floaters settle in which turn, what they ask for, and the one under a finger, which holds still so that the
// tap lands where it began: the others keep clear of it from the first turn on.
void FloatingLayout::Gather() {
    _lessonObjects.clear();
    for (const Handle<Arranger>& arranger : _arrangers) {
        const SceneObject* lesson = arranger->activeAndEnabled() ? arranger->lesson() : nullptr;
        if (lesson) _lessonObjects.push_back(lesson);
    }
    _lessons.Clear();
    _others.Clear();
    _anchors.clear();
    for (const Handle<Floater>& handle : _floaters) {
        if (!handle->activeAndEnabled()) continue;
        Floater* floater = handle.get();
        const Floater::Laid laid = floater->laid();
        // Taken before the checks below, so hidden and touched floaters add their anchors too.
        _anchors.push_back(laid.anchor);
        const std::optional<Rect>& wanted = laid.wanted;
        if (!wanted) {
            // It starts afresh when it shows again.
            floater->MoveTo(Vec2(0));
            floater->setPlace({});
            continue;
        }
        if (floater->touched()) {
            // It makes no request, so nothing places or moves it in this frame.
            _list.Add(
                {.rect = wanted->Moved(floater->shift()), .kind = ClearKind::Floater, .owner = &floater->object()});
            continue;
        }
        const auto lesson = std::ranges::find_if(
            _lessonObjects, [&](const SceneObject* object) { return Belong(floater->object(), *object); });
        if (lesson != _lessonObjects.end())
            _lessons.Add(*floater, laid.anchor, *wanted, laid.buttons, *lesson);
        else
            _others.Add(*floater, laid.anchor, *wanted, laid.buttons, nullptr);
    }
    // Both turns need their spans filled in before `Settle` reads the requests.
    _lessons.Finish();
    _others.Finish();
    for (const FloaterRequest& request : _lessons.requests) _list.AddPending(request.wanted, true);
    for (const FloaterRequest& request : _others.requests) _list.AddPending(request.wanted, false);
}

void FloatingLayout::AddKeptClear(ClearKind kind) {
    for (const Handle<KeepClear>& area : _areas) {
        if (area->kind() != kind) continue;
        if (const std::optional<ClearList::Entry> entry = area->entry()) _list.Add(*entry);
    }
}

// Where nothing that they settle around has changed since the last frame, they stay where they were put.
void FloatingLayout::Settle(Turn& turn, ClearKind kind, float step) {
    if (turn.requests.empty()) return;
    // Views the list's own storage, which adding an entry may move, so it is copied below before
    // `PlaceFloaters` is handed the list.
    const std::span<const ClearList::Entry> before = _list.entries();
    if (turn.Unchanged(before)) {
        for (std::size_t i = 0; i < turn.places.size(); ++i) {
            // The list starts empty each frame, so places that are reused must be entered again
            // for whatever settles later.
            if (turn.places[i].shown())
                _list.Add({.rect = turn.requests[i].wanted.Moved(turn.places[i].shift),
                           .kind = kind,
                           .owner = turn.requests[i].owner});
        }
    } else {
        // The spans in these copies still point into `buttons` and `pointedAt`, which the next
        // frame refills; what can be compared then is the two lists copied beneath.
        turn.lastRequests = turn.requests;
        turn.lastButtons = turn.buttons;
        turn.lastPointedAt = turn.pointedAt;
        turn.lastEntries.assign(before.begin(), before.end());
        turn.places.resize(turn.requests.size());
        // The constants are in canvas units and the requests in pixels: at a scale of 0.5 the gap
        // is 5 pixels and the reach 96.
        const FloaterRules rules{.gap = kGap * Canvas::scale(), .reach = kReach * Canvas::scale(), .anchors = _anchors};
        PlaceFloaters(turn.requests, rules, kind, _list, turn.places);
    }
    // Runs for reused places as well, since a glide may take several frames and the anchor may
    // have moved.
    for (std::size_t i = 0; i < turn.floaters.size(); ++i) {
        turn.floaters[i]->setPlace(turn.places[i]);
        Glide(*turn.floaters[i], turn.places[i], turn.requests[i].wanted, step);
    }
}

void FloatingLayout::Glide(Floater& floater, const FloaterPlace& place, const Rect& wanted, float step) {
    floater.SetShown(place.shown());
    const Vec2 way = place.shift - floater.shift();
    // A hidden floater jumps, as nobody sees it travel. With a step of 40, a way of 100 takes
    // moves of 40, 40 and 20. A way of no length ends here too, before the division by it.
    if (!place.shown() || glm::length(way) <= step) return floater.MoveTo(place.shift);
    const Vec2 next = floater.shift() + way * (step / glm::length(way));
    // Rather than cross something on the way, or leave the field, it goes straight to its place.
    floater.MoveTo(Blocked(wanted.Moved(next), floater) ? place.shift : next);
}

bool FloatingLayout::Blocked(const Rect& rect, const Floater& floater) const {
    for (const ClearList::Entry& entry : _list.entries()) {
        // Its own entry is passed over: the list already holds the place it is gliding to, which
        // would often block it.
        if (entry.owner != &floater.object() && entry.rect.Overlaps(rect)) return true;
    }
    return !_list.field().Holds(rect);
}

}  // namespace engine
