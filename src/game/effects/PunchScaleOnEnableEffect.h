// Gives its object's scale a kick each time that it becomes active.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TransformTweens.h"
#include "game/Prelude.h"

namespace Game {

struct PunchScaleOnEnableEffectFields {
    Vec3 punchStrength{};
    float duration = 0;
    int vibratoCount = 0;
    float elasticity = 0;
};

class PunchScaleOnEnableEffect : public Component, private PunchScaleOnEnableEffectFields {
public:
    explicit PunchScaleOnEnableEffect(const PunchScaleOnEnableEffectFields& fields)
        : PunchScaleOnEnableEffectFields(fields) {}

private:
    void OnActivate() override {
        // A punch begun in the middle of another would come to rest at the wrong size.
        _punch.Complete();
        _punch = TweenPunchScale(object(), punchStrength, duration, vibratoCount, elasticity);
    }

    Tween _punch;
};

}  // namespace Game
