#include "engine/ui/FloatingLayout.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/KeepClear.h"

namespace engine {
namespace {

// The room kept around each float, in canvas units, so that the outlines and lips drawn around widgets stay apart too.
constexpr float kGap = 10;
// In pixels a second: quickly enough that one that appears has made room within a few frames.
constexpr float kSpeed = 2400;

template <class T>
void DropGone(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

Rect Moved(const Rect& rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

}  // namespace

void FloatingLayout::Register(Floater& floater) {
    _floaters.emplace_back(floater);
}

void FloatingLayout::Register(KeepClear& area) {
    _areas.emplace_back(area);
}

void FloatingLayout::Arrange(float seconds) {
    Gather();
    if (_shown.empty()) return;
    const std::vector<FloatPlace> places =
        PlaceFloats(_requests, _clear, Screen::current().bounds(), kGap * Canvas::scale());
    _placed.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        _shown[i]->setOutcome(places[i].outcome);
        _placed.push_back(places[i].shown() ? Moved(_requests[i].wanted, places[i].shift) : Rect{});
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        Glide(*_shown[i], places[i], _requests[i].wanted, i, kSpeed * seconds);
}

void FloatingLayout::Gather() {
    DropGone(_floaters);
    DropGone(_areas);
    _shown.clear();
    _requests.clear();
    _clear.clear();
    for (const Handle<Floater>& floater : _floaters) {
        if (!floater->activeAndEnabled()) continue;
        const std::optional<Rect> wanted = floater->wanted();
        if (!wanted) continue;
        // One under a finger holds still, so that the tap lands where it began, and the others keep clear of it.
        if (floater->touched()) {
            _clear.push_back({Moved(*wanted, floater->shift())});
            continue;
        }
        _shown.push_back(floater.get());
        _requests.push_back({*wanted, floater->anchor(), floater->shift()});
    }
    for (const Handle<KeepClear>& area : _areas) {
        const std::optional<Rect> rect = area->area();
        if (!rect) continue;
        // Only one that it lies over can be spared by it.
        int spares = -1;
        for (std::size_t i = 0; i < _shown.size() && spares < 0; ++i) {
            if (_requests[i].wanted.Overlaps(*rect) && area->Spares(_shown[i]->object())) spares = static_cast<int>(i);
        }
        _clear.push_back({*rect, area->hidesWhatIsUnder(), spares});
    }
}

void FloatingLayout::Glide(Floater& floater, const FloatPlace& place, const Rect& wanted, std::size_t index,
                           float step) {
    floater.SetShown(place.shown());
    const Vec2 way = place.shift - floater.shift();
    if (!place.shown() || glm::length(way) <= step) return floater.MoveTo(place.shift);
    const Vec2 next = floater.shift() + way * (step / glm::length(way));
    floater.MoveTo(Blocked(Moved(wanted, next), index) ? place.shift : next);
}

bool FloatingLayout::Blocked(const Rect& rect, std::size_t index) const {
    for (const ClearArea& area : _clear) {
        if (area.spares != static_cast<int>(index) && area.rect.Overlaps(rect)) return true;
    }
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        if (i != index && _placed[i].Overlaps(rect)) return true;
    }
    return !Screen::current().bounds().Contains(rect.min()) || !Screen::current().bounds().Contains(rect.max());
}

}  // namespace engine
