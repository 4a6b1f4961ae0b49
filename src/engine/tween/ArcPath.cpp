#include "engine/tween/ArcPath.h"

namespace engine {

Vec3 ArcPath::Evaluate(float t) const {
    return Lerp(_knots.at(0), _knots.at(2), t) + bulge() * (4 * t * (1 - t));
}

Vec3 ArcPath::Direction(float t) const {
    return _knots.at(2) - _knots.at(0) + bulge() * (4 - 8 * t);
}

Vec3 ArcPath::bulge() const {
    return _knots.at(1) - Lerp(_knots.at(0), _knots.at(2), 0.5f);
}

void PathFollower::setNormalizedTime(float time) {
    _normalizedTime = Clamp01(time);
    if (!_path || !_path->complete()) return;
    object().setPosition(_path->Evaluate(_normalizedTime));
    object().setForward(_path->Direction(_normalizedTime));
}

}  // namespace engine
