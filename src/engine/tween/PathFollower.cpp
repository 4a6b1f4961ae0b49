/*
 * Clamps and stores the time, then places and turns the object if its path is complete.
 */
#include "engine/tween/PathFollower.h"

namespace engine {

void PathFollower::setNormalizedTime(float time) {
    _normalizedTime = Clamp01(time);
    if (!_path || !_path->complete()) return;
    object().setPosition(_path->Evaluate(_normalizedTime));
    object().setForward(_path->Direction(_normalizedTime));
}

}  // namespace engine
