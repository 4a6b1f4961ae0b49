// The walls and buildings that no walker may pass, however hard the crowd presses.
// Those that do not carve are unknown to the mesh, so paths lead through them and only this keeps walkers out.
#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

namespace engine {

class Barriers {
public:
    void Add(const Footprint& footprint, bool isCarved);

    std::span<const Footprint> all() const { return _all; }

    // Whether a straight step enters one. A step out of one is free.
    bool Block(Vec2 from, Vec2 to) const;
    // The point moved to keep `clearance` from those that the mesh does not know.
    Vec2 PushOut(Vec2 point, float clearance) const;
    // The direction out of one that lies within `clearance` of the point; zero if none does.
    Vec2 WayOut(Vec2 point, float clearance) const;

    bool operator==(const Barriers&) const = default;

private:
    std::vector<Footprint> _all;
    std::vector<Footprint> _uncarved;
};

}  // namespace engine
