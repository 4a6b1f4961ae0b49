#include "engine/ui/FloatingPlaces.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Enough for a float to find its way past a handful of neighbours; beyond that it is hidden rather than sent far.
constexpr int kMostTries = 96;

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

class Search {
public:
    Search(const FloatRequest& request, const std::vector<Rect>& blockers, const Rect& field, float gap)
        : _request(request), _blockers(blockers), _field(field), _gap(gap) {}

    // Best first: the nearest free place among those reached by stepping past one blocker at a time.
    std::optional<Vec2> Run() {
        Consider(IntoField(_request.wanted, _field));
        for (int tries = 0; tries < kMostTries && !_open.empty(); ++tries) {
            const auto nearest = std::ranges::min_element(_open, {}, [](Vec2 shift) { return glm::length(shift); });
            const Vec2 shift = *nearest;
            _open.erase(nearest);
            const Rect at = Moved(_request.wanted, shift);
            const auto blocker =
                std::ranges::find_if(_blockers, [&](const Rect& b) { return Grown(b, _gap).Overlaps(at); });
            if (blocker == _blockers.end()) return shift;
            StepPast(shift, at, Grown(*blocker, _gap));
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

    void Consider(Vec2 shift) {
        if (!Inside(Moved(_request.wanted, shift), _field)) return;
        if (std::ranges::find(_seen, shift) != _seen.end()) return;
        _seen.push_back(shift);
        _open.push_back(shift);
    }

    const FloatRequest& _request;
    const std::vector<Rect>& _blockers;
    const Rect& _field;
    float _gap;
    std::vector<Vec2> _open, _seen;
};

FloatPlace::Outcome Reach(const FloatRequest& request, std::span<const ClearArea> areas, const Rect& field) {
    if (!field.Contains(request.anchor)) return FloatPlace::Outcome::BeyondTheEdge;
    const bool covered = std::ranges::any_of(
        areas, [&](const ClearArea& area) { return area.hidesWhatIsUnder && area.rect.Contains(request.anchor); });
    return covered ? FloatPlace::Outcome::UnderCover : FloatPlace::Outcome::Shown;
}

}  // namespace

std::vector<FloatPlace> PlaceFloats(std::span<const FloatRequest> floats, std::span<const ClearArea> areas,
                                    const Rect& field, float gap) {
    std::vector<Rect> placed, blockers;
    std::vector<FloatPlace> places;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const FloatRequest& request = floats[i];
        FloatPlace place{.outcome = Reach(request, areas, field)};
        if (place.shown()) {
            blockers = placed;
            for (const ClearArea& area : areas) {
                if (area.spares != static_cast<int>(i)) blockers.push_back(area.rect);
            }
            const std::optional<Vec2> shift = Search(request, blockers, field, gap).Run();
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
