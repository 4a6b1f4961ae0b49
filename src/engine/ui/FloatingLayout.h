// Once a frame, after the grids are arranged, moves every `Floater` to where it shows whole, clear of every
// `KeepClear` and of one another, and hides those that cannot show. The place is worked out anew from the frame's
// rectangles; the move toward it is a glide, or a jump where a glide would pass over something.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/FloatingPlaces.h"

namespace engine {

class Floater;
class KeepClear;

class FloatingLayout {
public:
    void Register(Floater& floater);
    void Register(KeepClear& area);

    void Arrange(float seconds);
    std::size_t floaterCount() const { return _floaters.size(); }

private:
    void Gather();
    void Glide(Floater& floater, const FloatPlace& place, const Rect& wanted, std::size_t index, float step);
    bool Blocked(const Rect& rect, std::size_t index) const;

    std::vector<Handle<Floater>> _floaters;
    std::vector<Handle<KeepClear>> _areas;

    // Kept between frames only to spare allocations.
    std::vector<Floater*> _shown;
    std::vector<FloatRequest> _requests;
    std::vector<ClearArea> _clear;
    std::vector<Rect> _placed;
};

}  // namespace engine
