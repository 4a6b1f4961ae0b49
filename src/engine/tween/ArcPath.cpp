/*
 * Adds a parabola to the straight line between the outer knots; with fewer than three knots, `at`
 * throws.
 */
#include "engine/tween/ArcPath.h"

namespace engine {

Vec3 ArcPath::Evaluate(float t) const {
    return Lerp(_knots.at(0), _knots.at(2), t) + bulge() * (4 * t * (1 - t));
}

// The derivative of Evaluate, not normalised.
Vec3 ArcPath::Direction(float t) const {
    return _knots.at(2) - _knots.at(0) + bulge() * (4 - 8 * t);
}

Vec3 ArcPath::bulge() const {
    return _knots.at(1) - Lerp(_knots.at(0), _knots.at(2), 0.5f);
}

}  // namespace engine
