/*
 * Builds tweens that write to an object's transform. Jumps and turns read their starting value in
 * a begin function, when the tween first plays, so that in a sequence they go on from what came
 * before. The punch stores no starting scale and adds its changes to the current one.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

Tween Jump(SceneObject& object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end, float height,
           float duration) {
    const auto begin = [=, &object]() -> Tween::Apply {
        // The lift is 0 at both ends and equals `height` half way: with a height of 2 it is 1.5 at
        // t = 0.25.
        return [=, &object, start = (object.*get)()](float t) {
            (object.*set)(Lerp(start, end, t) + kUp * (4 * height * t * (1 - t)));
        };
    };
    // The default out-quad would slow the leap down towards its landing.
    return Tween::Begin(object, duration, begin).SetEase(Ease::Linear);
}

// The share of a punch at progress `t`: out to 1, through ever smaller swings, and back to 0.
float PunchAmount(float t, int strokes, float elasticity) {
    // With 4 strokes and an elasticity of 0.5, the turning points are 0, 1, -0.375, 0.5 and 0.
    const auto turningPoint = [=](int stroke) {
        if (stroke == 0 || stroke >= strokes) return 0.0f;
        const float strength = 1 - static_cast<float>(stroke - 1) / static_cast<float>(strokes);
        return stroke % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    // With 4 strokes, t = 0.375 gives position 1.5, half way between turning points 1 and 2. At t
    // = 1 both points are 0, so the punch ends at rest.
    const float position = t * static_cast<float>(strokes);
    const int stroke = FloorToInt(position);
    return Lerp(turningPoint(stroke), turningPoint(stroke + 1), SmoothStep(0, 1, position - std::floor(position)));
}

}  // namespace

Tween TweenMove(SceneObject& object, Vec3 end, float duration) {
    return Tween::To(object, &Transform::position, &Transform::setPosition, end, duration);
}

Tween TweenLocalMove(SceneObject& object, Vec3 end, float duration) {
    return Tween::To(object, &Transform::localPosition, &Transform::setLocalPosition, end, duration);
}

Tween TweenScale(SceneObject& object, Vec3 end, float duration) {
    return Tween::To(object, &Transform::localScale, &Transform::setLocalScale, end, duration);
}

Tween TweenPunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // A single stroke would have 0 at both ends and show nothing, hence at least two. A vibrato of
    // 10 over 0.25 seconds gives 2.
    const int strokes = std::max(2, FloorToInt(static_cast<float>(vibrato) * duration));
    // Only the change since the last frame is applied, so punches that overlap still end at the resting scale.
    return Tween::Run(object, duration, [=, &object, applied = 0.0f](float t) mutable {
        const float amount = PunchAmount(t, strokes, elasticity);
        object.setLocalScale(object.localScale() + punch * (amount - applied));
        applied = amount;
    });
}

Tween TweenJump(SceneObject& object, Vec3 end, float height, float duration) {
    return Jump(object, &Transform::position, &Transform::setPosition, end, height, duration);
}

Tween TweenLocalJump(SceneObject& object, Vec3 end, float height, float duration) {
    return Jump(object, &Transform::localPosition, &Transform::setLocalPosition, end, height, duration);
}

Tween TweenLocalTurn(SceneObject& object, Vec3 axis, float degrees, float duration) {
    return Tween::Begin(object, duration, [=, &object]() -> Tween::Apply {
        return [=, &object, start = object.localRotation()](float t) {
            // The angle itself grows with t, so 360 degrees makes a full turn, where blending
            // between the two equal end rotations would stand still. The axis must have unit
            // length.
            object.setLocalRotation(start * glm::angleAxis(Radians(degrees * t), axis));
        };
    });
}

}  // namespace engine
