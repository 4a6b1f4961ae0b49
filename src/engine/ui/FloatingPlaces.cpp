#include "engine/ui/FloatingPlaces.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Enough for a float to find its way past a handful of neighbours; beyond that it is hidden rather than sent far.
constexpr int kMostTries = 256;

Rect Moved(const Rect& rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The least shift that brings `rect` wholly into `field`, or none along an axis where it cannot fit.
Vec2 IntoField(const Rect& rect, const Rect& field) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = field.min()[axis] - rect.min()[axis], high = field.max()[axis] - rect.max()[axis];
        if (low <= high) shift[axis] = std::clamp(0.0f, low, high);
    }
    return shift;
}

bool Inside(const Rect& rect, const Rect& field) {
    return field.Contains(rect.min()) && field.Contains(rect.max());
}

// What a float must keep clear of: the areas but one that spares it, and the floats placed before it.
struct Blockers {
    std::span<const ClearArea> areas;
    const std::vector<Rect>& placed;
    int index;
    float gap;

    // All that the rectangle overlaps, grown by the gap, as one: a row of arrows is stepped past in one step.
    std::optional<Rect> Meets(const Rect& rect) const {
        std::optional<Rect> met;
        const auto meet = [&](const Rect& blocker) {
            const Rect grown = Grown(blocker, gap);
            if (!grown.Overlaps(rect)) return;
            met = met ? Rect::Between(glm::min(met->min(), grown.min()), glm::max(met->max(), grown.max())) : grown;
        };
        for (const ClearArea& area : areas) {
            if (area.spares != index) meet(area.rect);
        }
        for (const Rect& other : placed) meet(other);
        return met;
    }
};

// Best first: the nearest free place among those reached by stepping past one blocker at a time.
class Search {
public:
    Search(const FloatRequest& request, const Blockers& blockers, const Rect& field)
        : _request(request), _blockers(blockers), _field(field) {}

    std::optional<Vec2> Run() {
        Consider(IntoField(_request.wanted, _field));
        for (int tries = 0; tries < kMostTries && !_open.empty(); ++tries) {
            const auto nearest = std::ranges::min_element(_open, {}, [](Vec2 shift) { return SqrLength(shift); });
            const Vec2 shift = *nearest;
            _open.erase(nearest);
            const Rect at = Moved(_request.wanted, shift);
            const std::optional<Rect> blocker = _blockers.Meets(at);
            if (!blocker) return shift;
            StepPast(shift, at, *blocker);
        }
        return std::nullopt;
    }

private:
    void StepPast(Vec2 shift, const Rect& at, const Rect& blocker) {
        Consider(shift + Vec2(blocker.min().x - at.max().x, 0));
        Consider(shift + Vec2(blocker.max().x - at.min().x, 0));
        Consider(shift + Vec2(0, blocker.min().y - at.max().y));
        Consider(shift + Vec2(0, blocker.max().y - at.min().y));
    }

    // A step that leaves the field is taken back into it, where it may meet another blocker to step past.
    void Consider(Vec2 shift) {
        shift += IntoField(Moved(_request.wanted, shift), _field);
        if (!Inside(Moved(_request.wanted, shift), _field)) return;
        if (std::ranges::find(_seen, shift) != _seen.end()) return;
        _seen.push_back(shift);
        _open.push_back(shift);
    }

    const FloatRequest& _request;
    const Blockers& _blockers;
    const Rect& _field;
    std::vector<Vec2> _open, _seen;
};

FloatPlace::Outcome Reach(const FloatRequest& request, std::span<const ClearArea> areas, const Rect& field) {
    if (!field.Contains(request.anchor)) return FloatPlace::Outcome::BeyondTheEdge;
    const bool covered = std::ranges::any_of(
        areas, [&](const ClearArea& area) { return area.hidesWhatIsUnder && area.rect.Contains(request.anchor); });
    return covered ? FloatPlace::Outcome::UnderCover : FloatPlace::Outcome::Shown;
}

// Most floats stay where they are wanted, or only step in from the edge, or stay where they were, with no search.
std::optional<Vec2> FindPlace(const FloatRequest& request, const Blockers& blockers, const Rect& field) {
    const auto free = [&](Vec2 shift) {
        const Rect at = Moved(request.wanted, shift);
        return Inside(at, field) && !blockers.Meets(at);
    };
    if (const Vec2 into = IntoField(request.wanted, field); free(into)) return into;
    if (free(request.shift)) return request.shift;
    return Search(request, blockers, field).Run();
}

}  // namespace

std::vector<FloatPlace> PlaceFloats(std::span<const FloatRequest> floats, std::span<const ClearArea> areas,
                                    const Rect& field, float gap) {
    std::vector<Rect> placed;
    std::vector<FloatPlace> places;
    placed.reserve(floats.size());
    places.reserve(floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const FloatRequest& request = floats[i];
        FloatPlace place{.outcome = Reach(request, areas, field)};
        if (place.shown()) {
            const std::optional<Vec2> shift = FindPlace(request, {areas, placed, static_cast<int>(i), gap}, field);
            place.shift = shift.value_or(Vec2(0));
            if (!shift)
                place.outcome = FloatPlace::Outcome::NoRoom;
            else
                placed.push_back(Moved(request.wanted, *shift));
        }
        places.push_back(place);
    }
    return places;
}

}  // namespace engine
