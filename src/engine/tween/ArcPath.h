// A smooth path through three knots.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The parabola from the first knot through the second, which it meets half way, to the third. Knots are in the world.
class ArcPath : public Component {
public:
    void AddKnot(Vec3 knot) { _knots.push_back(knot); }
    void Clear() { _knots.clear(); }
    bool complete() const { return _knots.size() == 3; }

    Vec3 Evaluate(float t) const;
    Vec3 Direction(float t) const;

private:
    Vec3 bulge() const;

    std::vector<Vec3> _knots;
};

}  // namespace engine
