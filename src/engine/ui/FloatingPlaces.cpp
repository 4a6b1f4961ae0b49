#include "engine/ui/FloatingPlaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Enough for a floater to find its way past a handful of neighbours, or to slide back from beside them; beyond that it
// is hidden rather than sent far.
constexpr int kMostTries = 64;
// Of the gap, and of the margin kept about some entries, what a floater keeps from what lies about it where it finds no
// room otherwise.
constexpr float kTouchingGap = 0.2f;
// How many of the places that were clear but too near another anchor are slid back, nearest first.
constexpr std::size_t kMostStrays = 8;
// Where only the gap is in the way, the room lies near: that search gives up sooner.
constexpr int kTouchingTries = 16;
// And so does the search on from the places slid back toward home.
constexpr int kSlidTries = 16;
// Where one finds no room among the others, how many of its places among what lay there before them are tried, nearest
// first, and how many others at most may be moved out of one of them.
constexpr std::size_t kMostCandidates = 8;
constexpr std::size_t kMostInTheWay = 3;

// The middle half of it each way.
Rect Middle(const Rect& rect) {
    return Rect::Between(rect.center() - rect.size() / 4.0f, rect.center() + rect.size() / 4.0f);
}

// How far a rectangle must move along each axis, back and on, to clear what it meets: all of it, or the nearest.
struct Steps {
    Vec2 back{0}, on{0};
    Vec2 nearestBack{0}, nearestOn{0};
};

// How far past an edge, a curve or a slanted line a step goes, lest what lands on it, rounded, be taken to lie on its
// far side still.
constexpr float kHair = 1e-3f;
// Places nearer each other than this, in pixels, are one: steps to the same place by other ways differ by rounding.
constexpr float kSame = 0.05f;

// A rounded corner lets a rectangle that passes beside it go less far than past the whole square.
Steps StepsPast(const Rect& blocker, float radius, const Rect& rect) {
    const float round = std::min(radius, std::min(blocker.width, blocker.height) / 2);
    const Vec2 low = blocker.min() + round, high = blocker.max() - round;
    Steps steps{blocker.min() - rect.max() - kHair, blocker.max() - rect.min() + kHair};
    const auto nearest = [&steps] {
        steps.nearestBack = steps.back;
        steps.nearestOn = steps.on;
        return steps;
    };
    if (round <= 0) return nearest();
    for (int axis = 0; axis < 2; ++axis) {
        const int across = 1 - axis;
        // How far beside the straight part of its edge the rectangle passes, across the way it moves.
        const float beside = std::max({low[across] - rect.max()[across], rect.min()[across] - high[across], 0.0f});
        if (beside <= 0) continue;
        const float reach = std::sqrt(std::max(round * round - beside * beside, 0.0f)) + kHair;
        steps.back[axis] = low[axis] - reach - rect.max()[axis];
        steps.on[axis] = high[axis] + reach - rect.min()[axis];
    }
    return nearest();
}

// Of an entry of the list, what a floater keeps off.
struct Obstacle {
    Rect rect;
    float radius = 0;
    bool yields = false;
    float margin = 0;
};

// One way of looking for a place. Each keeps `gap` of the gap from what lies about it, and `margins` of the margin
// that some entries keep about what they stand for.
struct Way {
    float gap = 1, margins = 1;
    // Whether those that yield are kept off wholly, or only their middle is, or not even that.
    bool wholly = true, middles = true;
    // Tried only where one that yields lies within reach: elsewhere it is the same as a way before it.
    bool whereSomeYield = false;
    // Whether only the buttons that something points at must stay nearer home, where some are pointed at.
    bool pointedAt = false;
    // How many places the search may step to before it gives up.
    int tries = kMostTries;
    // Whether it may step past the nearest of what it meets where stepping past all would take it beyond reach.
    bool pastTheNearest = false;
    // Of the gap, how far on its own side of the line midway to another anchor a button is slid back, and where none
    // so slid is free, by how little then.
    float margin = 1;
    std::optional<float> nearerMargin;
};

// Kept apart from what lies about it.
constexpr Way kApart{};
// Touching what lies about it, rather than kept apart from it, it still shows whole. Slid back over the line midway to
// another anchor only by as little, it is nearer its own all the same.
constexpr Way kTouching{.gap = kTouchingGap,
                        .margins = kTouchingGap,
                        .wholly = false,
                        .tries = kTouchingTries,
                        .nearerMargin = kTouchingGap};
// Stepping past the nearest of what it meets, it may find room that a step past all of it leaps over.
constexpr Way kPastTheNearest{
    .gap = kTouchingGap, .margins = kTouchingGap, .wholly = false, .pastTheNearest = true, .margin = kTouchingGap};
// At last flush against it, still whole.
constexpr Way kFlush{.gap = 0, .margins = 0, .wholly = false, .pastTheNearest = true, .margin = kTouchingGap};

// The same over what yields wholly: one that the hero or the arrows stand on shows over them rather than not at all.
constexpr Way OverWhatYields(Way way) {
    way.wholly = way.middles = false;
    way.whereSomeYield = true;
    return way;
}

// Strictest first: kept apart from what lies about it, then nearer to it than the gap, then over what yields.
constexpr std::array kWays{
    kApart,
    // Over the edge of what yields, as over the hero, who shows well enough in part.
    Way{.wholly = false, .whereSomeYield = true},
    // Where the others cannot all stay nearer their own anchor, those that something points at at least must.
    Way{.wholly = false, .pointedAt = true},
    kTouching,
    kPastTheNearest,
    kFlush,
    OverWhatYields(kApart),
    OverWhatYields(kTouching),
    OverWhatYields(kPastTheNearest),
    OverWhatYields(kFlush),
};

// The most lenient of all: flush against what lies about it and over what yields, with only the buttons pointed at, if
// any, kept nearer home. One that finds no place so is taken to find none by any way.
constexpr Way kAnyWay = [] {
    Way way = OverWhatYields(kFlush);
    way.whereSomeYield = false;
    way.pointedAt = true;
    return way;
}();

// What a floater must keep to: the field, what in the list lies within its reach, and its own anchor.
struct Bounds {
    const FloaterRequest& request;
    const Way& way;
    // The whole gap, in pixels, of which the way keeps a share.
    float gap = 0;
    const Rect& field;
    std::span<const Obstacle> entries;
    // The other anchors that any of its buttons could come nearer to than to its own.
    std::span<const Vec2> anchors;
    // Those of its buttons that must stay nearer its own anchor than any other: all, or the ones pointed at.
    std::span<const Vec2> nearer;
    // For each of its buttons, the square of how far from its own anchor it may come.
    std::span<const float> reaches;
    // How far it may be moved at most: further, and each of its buttons would be beyond reach.
    float farthestShift = 0;
    // Where not none, every free place found goes here, up to a few, rather than the first being taken.
    std::vector<Vec2>* candidates = nullptr;

    // In pixels, how far on its own side of the line midway to another anchor a button is slid back, and then by how
    // little.
    float margin() const { return way.margin * gap; }
    std::optional<float> nearerMargin() const {
        return way.nearerMargin ? std::optional(*way.nearerMargin * gap) : std::nullopt;
    }

    // Of all in the list that the rectangle overlaps, grown by the gap, the least move along each way of each axis
    // that takes it past them all, so that a row of arrows is stepped past at once, and the one that takes it past the
    // nearest. None if it overlaps none.
    std::optional<Steps> Meets(const Rect& rect) const {
        std::optional<Steps> steps;
        for (const Obstacle& entry : entries) {
            const bool whole = way.wholly || !entry.yields;
            if (!whole && !way.middles) continue;
            const float grow = way.gap * gap - (1 - way.margins) * entry.margin;
            const Rect grown = whole ? entry.rect.Grown(grow) : Middle(entry.rect);
            const float radius = whole && entry.radius > 0 ? std::max(entry.radius + grow, 0.0f) : 0;
            if (!grown.RoundedOverlaps(rect, radius)) continue;
            const Steps past = StepsPast(grown, radius, rect);
            if (!steps) {
                steps = past;
                continue;
            }
            for (int axis = 0; axis < 2; ++axis) {
                steps->back[axis] = std::min(steps->back[axis], past.back[axis]);
                steps->on[axis] = std::max(steps->on[axis], past.on[axis]);
                steps->nearestBack[axis] = std::max(steps->nearestBack[axis], past.back[axis]);
                steps->nearestOn[axis] = std::min(steps->nearestOn[axis], past.on[axis]);
            }
        }
        return steps;
    }

    // Each button no further from its own anchor than where it is wanted, by more than the reach. Toward its anchor,
    // and past it, a button may go further than the reach, for it reads as its building's all the more.
    bool WithinReach(Vec2 shift) const {
        if (SqrLength(shift) > farthestShift * farthestShift) return false;
        for (std::size_t i = 0; i < request.buttons.size(); ++i) {
            if (SqrLength(request.buttons[i] + shift - request.anchor) > reaches[i]) return false;
        }
        return true;
    }

    // Within reach, and each button still nearer its own anchor than any other.
    bool AtHome(Vec2 shift) const {
        if (!WithinReach(shift)) return false;
        for (const Vec2& button : nearer) {
            const float own = SqrLength(button + shift - request.anchor);
            for (const Vec2& other : anchors) {
                if (SqrLength(button + shift - other) < own) return false;
            }
        }
        return true;
    }

    // For each button that would read as another's, the moves along either axis that take it back over the line midway
    // between the two anchors, by `by`.
    template <class Take>
    void HomeMends(Vec2 shift, float by, Take take) const {
        for (const Vec2& button : nearer) {
            const Vec2 at = button + shift;
            const float own = SqrLength(at - request.anchor);
            for (const Vec2& other : anchors) {
                if (SqrLength(at - other) >= own) continue;
                const Vec2 apart = other - request.anchor;
                const float over = glm::dot(at - (other + request.anchor) / 2.0f, apart) + by * glm::length(apart);
                for (int axis = 0; axis < 2; ++axis) {
                    if (apart[axis] == 0) continue;
                    Vec2 mend(0);
                    mend[axis] = -over / apart[axis] - std::copysign(kHair, apart[axis]);
                    take(shift + mend);
                }
            }
        }
    }

    // Reach is looked at first: whatever lies beyond it was left out of `entries`.
    bool Free(Vec2 shift) const {
        const Rect at = request.wanted.Moved(shift);
        return field.Holds(at) && AtHome(shift) && !Meets(at);
    }

    // Whether a free place is only noted, and the search goes on.
    bool Noted(Vec2 shift) const {
        if (!candidates) return false;
        const auto same = [&](Vec2 other) { return SqrLength(other - shift) < Square(kSame); };
        if (!Full() && std::ranges::none_of(*candidates, same)) candidates->push_back(shift);
        return true;
    }
    bool Full() const { return candidates && candidates->size() >= kMostCandidates; }
};

// What a floater may meet. Every place that it may be tried at keeps each button within reach, so an entry that it
// could meet from none of them, or an anchor at least twice as far from its own as a button can come, never counts.
struct Surroundings {
    std::vector<Obstacle> entries;
    std::vector<Vec2> anchors;
    std::vector<float> reaches;
    float farthestShift = 0;
    bool yielding = false;
    std::vector<Vec2>* candidates = nullptr;

    // With `home` how far from its anchor any button may come, however near it is wanted.
    void Gather(const FloaterRequest& request, const FloaterRules& rules, const ClearList& list, float home) {
        float farthest = 0, nearest = 0, widest = 0;
        Vec2 toNearest(0);
        reaches.clear();
        farthestShift = rules.reach;
        for (const Vec2& button : request.buttons) {
            const float away = glm::distance(button, request.anchor);
            const float within = std::max(away + rules.reach, home);
            reaches.push_back(Square(within));
            farthest = std::max(farthest, within);
            // Straight through its anchor.
            farthestShift = std::max(farthestShift, within + away);
            if (&button == request.buttons.data() || away < nearest) {
                nearest = away;
                widest = within;
                toNearest = request.anchor - button;
            }
        }
        // The button nearest its anchor keeps every shift within a circle about the one that would bring it onto the
        // anchor.
        const Rect reach = request.wanted.Moved(toNearest).Grown(widest + rules.gap);
        entries.clear();
        yielding = false;
        for (const ClearList::Entry& entry : list.entries()) {
            if (!entry.rect.Overlaps(reach)) continue;
            entries.push_back({entry.rect, entry.radius, entry.yields, entry.margin});
            yielding = yielding || entry.yields;
        }
        const float apart = 2 * farthest;
        anchors.clear();
        for (const Vec2& other : rules.anchors) {
            if (other != request.anchor && SqrLength(other - request.anchor) < apart * apart) anchors.push_back(other);
        }
    }

    // Whether the way is worth trying here.
    bool Applies(const FloaterRequest& request, const Way& way) const {
        return (yielding || !way.whereSomeYield) && (!way.pointedAt || !request.pointedAt.empty());
    }

    Bounds For(const FloaterRequest& request, const FloaterRules& rules, const ClearList& list, const Way& way) const {
        const std::span<const Vec2> nearer =
            way.pointedAt && !request.pointedAt.empty() ? request.pointedAt : request.buttons;
        return {request, way, rules.gap, list.field(), entries, anchors, nearer, reaches, farthestShift, candidates};
    }
};

// Best first: the nearest free place among those reached by stepping past one blocker at a time. Where none is found,
// the nearest places that were clear but too near another anchor are slid back over the line between the two.
class Search {
public:
    explicit Search(const Bounds& bounds) : _bounds(bounds) {
        _open.clear();
        _seen.clear();
        _strays.clear();
    }

    std::optional<Vec2> Run() {
        Consider(_bounds.request.wanted.ShiftInto(_bounds.field));
        if (const std::optional<Vec2> found = Explore(_bounds.way.tries)) return found;
        for (const std::optional<float> margin : {std::optional(_bounds.margin()), _bounds.nearerMargin()}) {
            if (!margin) continue;
            const std::optional<Vec2> slid = SlidBack(*margin);
            if (slid && !_bounds.Noted(*slid)) return slid;
        }
        // In the last searches, slid back where it meets something, it may step on past that: down beside a rounding,
        // say, and so further toward its own side. What it meets there lies near, so it gives up sooner.
        if (!_bounds.way.pastTheNearest || !SlidesBack()) return std::nullopt;
        _open.clear();
        for (const Vec2& stray : _strays)
            _bounds.HomeMends(stray, _bounds.margin(), [&](Vec2 mend) { Consider(mend); });
        _strays.clear();
        return Explore(kSlidTries);
    }

private:
    // The nearest free place stepped to, past one blocker at a time; none where the tries run out first.
    std::optional<Vec2> Explore(int most) {
        const Rect& wanted = _bounds.request.wanted;
        for (int tries = 0; tries < most && !_open.empty() && !_bounds.Full(); ++tries) {
            const auto nearest = std::ranges::min_element(_open, {}, [](Vec2 shift) { return SqrLength(shift); });
            const Vec2 shift = *nearest;
            _open.erase(nearest);
            const std::optional<Steps> steps = _bounds.Meets(wanted.Moved(shift));
            if (!steps) {
                if (_bounds.AtHome(shift)) {
                    if (_bounds.Noted(shift)) continue;
                    return shift;
                }
                if (_strays.size() < kMostStrays) _strays.push_back(shift);
                continue;
            }
            // Where stepping past all would take it beyond its reach, a step past the nearest may find room before the
            // next, where the search may take it: it branches far more, so it is the last tried.
            const auto step = [&](int axis, float all, float nearest) {
                Vec2 by(0);
                by[axis] = all;
                if (Consider(shift + by) || !_bounds.way.pastTheNearest) return;
                by[axis] = nearest;
                Consider(shift + by);
            };
            for (int axis = 0; axis < 2; ++axis) {
                step(axis, steps->back[axis], steps->nearestBack[axis]);
                step(axis, steps->on[axis], steps->nearestOn[axis]);
            }
        }
        return std::nullopt;
    }

    // One that keeps only the buttons pointed at nearer home takes no slid place, which might carry the others further
    // astray than any place that the search steps to.
    bool SlidesBack() const { return _bounds.nearer.size() == _bounds.request.buttons.size(); }

    // Of those that were clear but would read as another's, the nearest one slid along an axis back to its own side
    // that is free there, slid on past the line by `margin`.
    std::optional<Vec2> SlidBack(float margin) const {
        if (!SlidesBack()) return std::nullopt;
        std::optional<Vec2> nearest;
        for (const Vec2& stray : _strays) {
            _bounds.HomeMends(stray, margin, [&](Vec2 mend) {
                if ((!nearest || SqrLength(mend) < SqrLength(*nearest)) && _bounds.Free(mend)) nearest = mend;
            });
        }
        return nearest;
    }

    // A step that leaves the field is taken back into it, where it may meet another blocker to step past. One beyond
    // reach leads nowhere nearer. Whether it is within the field and reach, seen before or not.
    bool Consider(Vec2 shift) {
        const Rect& field = _bounds.field;
        shift += _bounds.request.wanted.Moved(shift).ShiftInto(field);
        if (!field.Holds(_bounds.request.wanted.Moved(shift))) return false;
        if (!_bounds.WithinReach(shift)) return false;
        if (std::ranges::any_of(_seen, [&](Vec2 seen) { return SqrLength(seen - shift) < Square(kSame); })) return true;
        _seen.push_back(shift);
        _open.push_back(shift);
        return true;
    }

    const Bounds& _bounds;
    // Kept from one search to the next, to spare allocations; the interface is laid out on the main thread alone.
    static std::vector<Vec2> _open, _seen, _strays;
};

std::vector<Vec2> Search::_open, Search::_seen, Search::_strays;

FloaterPlace::Outcome Reach(const FloaterRequest& request, const ClearList& list) {
    if (!list.field().Contains(request.anchor)) return FloaterPlace::Outcome::BeyondTheEdge;
    return list.Hides(request.anchor) ? FloaterPlace::Outcome::UnderCover : FloaterPlace::Outcome::Shown;
}

// Most floaters stay where they are wanted, or only step in from the edge, or stay where they were, with no search.
std::optional<Vec2> FindPlace(const Bounds& bounds) {
    const Vec2 into = bounds.request.wanted.ShiftInto(bounds.field);
    if (bounds.Free(into) && !bounds.Noted(into)) return into;
    if (bounds.Free(bounds.request.shift) && !bounds.Noted(bounds.request.shift)) return bounds.request.shift;
    return Search(bounds).Run();
}

// Kept from one floater to the next, to spare allocations; the interface is laid out on the main thread alone.
Surroundings surroundings;

// Where it may show, among what lies about it: the stricter ways first. With `candidates`, none: the first few free
// places that each way finds go there instead, the stricter ways' first.
std::optional<Vec2> PlaceOf(const FloaterRequest& request, const FloaterRules& rules, const ClearList& list, float home,
                            std::vector<Vec2>* candidates = nullptr) {
    surroundings.Gather(request, rules, list, home);
    surroundings.candidates = candidates;
    for (const Way& way : kWays) {
        if (!surroundings.Applies(request, way)) continue;
        if (const std::optional<Vec2> shift = FindPlace(surroundings.For(request, rules, list, way))) return shift;
    }
    return std::nullopt;
}

// Whether it finds a place at all, by the most lenient way.
bool HasAnyPlace(const FloaterRequest& request, const FloaterRules& rules, const ClearList& list, float home) {
    surroundings.Gather(request, rules, list, home);
    surroundings.candidates = nullptr;
    return FindPlace(surroundings.For(request, rules, list, kAnyWay)).has_value();
}

// What hiding it hides: one without buttons counts as one.
int ButtonsOf(const FloaterRequest& request) {
    return static_cast<int>(std::max<std::size_t>(request.buttons.size(), 1));
}

// Kept from one placing to the next, to spare allocations; the interface is laid out on the main thread alone.
std::vector<std::size_t> order, first, inTheWay;
std::vector<FloaterPlace> retried;
// Of each floater, whether it finds no room even among what lay there before any floater, and whether that is known.
std::vector<bool> hopeless, asked;
std::vector<Vec2> candidates, moves;
ClearList tried, bare, rest;

// Each in the given order, as many as are shown joining the list; how many buttons are hidden for want of room. One
// that is hopeless is not searched again.
int PlaceInOrder(std::span<const FloaterRequest> floaters, std::span<const std::size_t> order,
                 const FloaterRules& rules, float home, ClearKind kind, ClearList& list,
                 std::span<FloaterPlace> places) {
    int hidden = 0;
    for (const std::size_t i : order) {
        const FloaterRequest& request = floaters[i];
        FloaterPlace& place = places[i];
        place = {.outcome = Reach(request, list)};
        if (!place.shown()) continue;
        const std::optional<Vec2> shift = hopeless[i] ? std::nullopt : PlaceOf(request, rules, list, home);
        if (!shift) {
            place.outcome = FloaterPlace::Outcome::NoRoom;
            hidden += ButtonsOf(request);
            continue;
        }
        place.shift = *shift;
        list.Add({.rect = request.wanted.Moved(*shift), .kind = kind, .owner = request.owner});
    }
    return hidden;
}

// Each round tries first those that found no room in the round before, then those that found none in an earlier one,
// then the rest: one put first may in its turn take the room of another, which then goes first in the next round.
constexpr int kMostRounds = 4;

// Of the places where the one still without room could stand among what lay there before any floater, the nearest
// whose few floaters in the way, with all else kept, each find room elsewhere; an earlier one then moves for a later.
// Or else one in the way of where it is wanted moves first, and it finds room beside that one. Whether there was
// either.
bool MakeWay(std::size_t missing, std::span<const FloaterRequest> floaters, const FloaterRules& rules, float home,
             ClearKind kind, std::size_t before, ClearList& list, std::span<FloaterPlace> places) {
    bare = list;
    bare.Truncate(before);
    candidates.clear();
    PlaceOf(floaters[missing], rules, bare, home, &candidates);
    const auto rectOf = [&](std::size_t i) { return floaters[i].wanted.Moved(places[i].shift); };
    const auto add = [&](std::size_t i, const Rect& rect) {
        tried.Add({.rect = rect, .kind = kind, .owner = floaters[i].owner});
    };
    for (const Vec2& candidate : candidates) {
        const Rect at = floaters[missing].wanted.Moved(candidate);
        const Rect near = at.Grown(rules.gap);
        inTheWay.clear();
        tried = bare;
        for (std::size_t i = 0; i < floaters.size(); ++i) {
            if (i == missing || !places[i].shown()) continue;
            if (rectOf(i).Overlaps(near))
                inTheWay.push_back(i);
            else
                add(i, rectOf(i));
        }
        if (inTheWay.size() > kMostInTheWay) continue;
        add(missing, at);
        retried.assign(places.begin(), places.end());
        const bool room = std::ranges::all_of(inTheWay, [&](std::size_t i) {
            const std::optional<Vec2> shift = PlaceOf(floaters[i], rules, tried, home);
            if (shift) add(i, floaters[i].wanted.Moved(retried[i].shift = *shift));
            return shift.has_value();
        });
        if (!room) continue;
        retried[missing] = {.shift = candidate};
        std::ranges::copy(retried, places.begin());
        std::swap(list, tried);
        return true;
    }
    // Or one in the way of where it is wanted moves first, to one of the places that it could take, flush against
    // what lies about it if need be, and the one without room looks for room beside it there.
    const Rect wanted = floaters[missing].wanted.Grown(rules.gap);
    for (std::size_t mover = 0; mover < floaters.size(); ++mover) {
        if (mover == missing || !places[mover].shown() || !rectOf(mover).Overlaps(wanted)) continue;
        rest = bare;
        for (std::size_t i = 0; i < floaters.size(); ++i) {
            if (i != missing && i != mover && places[i].shown())
                rest.Add({.rect = rectOf(i), .kind = kind, .owner = floaters[i].owner});
        }
        moves.clear();
        PlaceOf(floaters[mover], rules, rest, home, &moves);
        for (const Vec2& move : moves) {
            tried = rest;
            add(mover, floaters[mover].wanted.Moved(move));
            const std::optional<Vec2> shift = PlaceOf(floaters[missing], rules, tried, home);
            if (!shift) continue;
            add(missing, floaters[missing].wanted.Moved(*shift));
            places[mover].shift = move;
            places[missing] = {.shift = *shift};
            std::swap(list, tried);
            return true;
        }
    }
    return false;
}

}  // namespace

// Where some find no room, those are tried first, before the ones that took their room, for a few rounds, and whichever
// way hides fewest buttons is kept. For each still without room, the others in the way of its place may then move.
void PlaceFloaters(std::span<const FloaterRequest> floaters, const FloaterRules& rules, ClearKind kind, ClearList& list,
                   std::span<FloaterPlace> places) {
    order.resize(floaters.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A button wanted on its anchor may stray as far as one wanted furthest out.
    float home = rules.reach;
    for (const FloaterRequest& request : floaters) {
        for (const Vec2& button : request.buttons)
            home = std::max(home, glm::distance(button, request.anchor) + rules.reach);
    }
    const std::size_t before = list.entries().size();
    // One that finds no place even among what was there before any floater, by the most lenient way, is hidden without
    // a search among the others, nor does it gain anything by going first. Of one that found none when last placed,
    // that is asked first.
    hopeless.assign(floaters.size(), false);
    asked.assign(floaters.size(), false);
    const auto ask = [&](std::size_t i, const ClearList& among) {
        hopeless[i] = !HasAnyPlace(floaters[i], rules, among, home);
        asked[i] = true;
    };
    for (std::size_t i = 0; i < floaters.size(); ++i) {
        if (floaters[i].last.outcome == FloaterPlace::Outcome::NoRoom &&
            Reach(floaters[i], list) == FloaterPlace::Outcome::Shown)
            ask(i, list);
    }
    int fewest = PlaceInOrder(floaters, order, rules, home, kind, list, places);
    if (fewest > 0) {
        tried = list;
        tried.Truncate(before);
        for (std::size_t i = 0; i < floaters.size(); ++i) {
            if (places[i].outcome == FloaterPlace::Outcome::NoRoom && !asked[i]) ask(i, tried);
        }
    }
    first.clear();
    retried.assign(places.begin(), places.end());
    for (int round = 1; round < kMostRounds && fewest > 0; ++round) {
        const std::size_t known = first.size();
        for (const std::size_t i : order) {
            if (retried[i].outcome == FloaterPlace::Outcome::NoRoom && !hopeless[i] &&
                std::ranges::find(first, i) == first.end())
                first.push_back(i);
        }
        if (first.size() == known) break;
        std::ranges::rotate(first, first.begin() + static_cast<std::ptrdiff_t>(known));
        order.assign(first.begin(), first.end());
        for (std::size_t i = 0; i < floaters.size(); ++i) {
            if (std::ranges::find(first, i) == first.end()) order.push_back(i);
        }
        tried = list;
        tried.Truncate(before);
        const int hidden = PlaceInOrder(floaters, order, rules, home, kind, tried, retried);
        if (hidden >= fewest) continue;
        fewest = hidden;
        std::ranges::copy(retried, places.begin());
        std::swap(list, tried);
    }
    for (std::size_t i = 0; i < floaters.size() && fewest > 0; ++i) {
        if (places[i].outcome == FloaterPlace::Outcome::NoRoom && !hopeless[i] &&
            MakeWay(i, floaters, rules, home, kind, before, list, places))
            fewest -= ButtonsOf(floaters[i]);
    }
}

}  // namespace engine
