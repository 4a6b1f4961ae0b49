// The tweens that move, turn and scale a scene object.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween TweenMove(SceneObject& object, Vec3 end, float duration);
Tween TweenLocalMove(SceneObject& object, Vec3 end, float duration);
Tween TweenScale(SceneObject& object, Vec3 end, float duration);

// Kicks the scale out by `punch` and lets it swing back to where it was. `vibrato` is swings a second, of which there
// is at least one; `elasticity`, 0 to 1, is how far each swings past the starting scale.
Tween TweenPunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);

// One leap to `end`, rising `height` above the straight line. Linear unless another ease is set.
Tween TweenJump(SceneObject& object, Vec3 end, float height, float duration);
Tween TweenLocalJump(SceneObject& object, Vec3 end, float height, float duration);

// Adds a turn, which may be a full one or more, about one of the object's own axes.
Tween TweenLocalTurn(SceneObject& object, Vec3 axis, float degrees, float duration);

}  // namespace engine
