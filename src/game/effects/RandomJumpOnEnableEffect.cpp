/*
 * Picks a landing spot through the navigation data and tweens the object there; both the height
 * and the duration of the jump grow with the distance.
 */
#include "game/effects/RandomJumpOnEnableEffect.h"

#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/NavAreas.h"

namespace Game {

void RandomJumpOnEnableEffect::OnActivate() {
    const Vec3 target = ChooseTarget();
    const float distance = glm::distance(object().position(), target);
    _jumpSequence =
        TweenJump(object(), target, distance * jumpHeightPerDistance, distance / jumpSpeed).SetEase(Ease::OutCubic);
}

// Each attempt stays nearer than the one before.
Vec3 RandomJumpOnEnableEffect::ChooseTarget() const {
    Vec3 candidate = object().position();
    for (int attempt = 0; attempt < _maxAttempts; ++attempt) {
        const float angle = Random::current().Range(0.0f, 360.0f);
        // Falls from 1 on the first attempt to 0.1 on the tenth: with distances of 2 to 4, the
        // last draw lies between 0.2 and 0.4.
        const float nearness = 1 - static_cast<float>(attempt) / _maxAttempts;
        const float distance = Random::current().Range(nearness * jumpMinDistance, nearness * jumpMaxDistance);
        candidate = object().position() + Yaw(angle) * kForward * distance;
        if (const auto spot = Navigation::current().FindNearest(candidate, jumpMaxDistance, kWalkableMask))
            return *spot;
    }
    // Reached when no attempt found walkable ground; the last candidate then serves as it is.
    return candidate;
}

}  // namespace Game
