// Tosses its object to a random spot of walkable ground nearby each time that it becomes active.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Game {

struct RandomJumpOnEnableEffectFields {
    float jumpMinDistance = 0;
    float jumpMaxDistance = 0;
    float jumpHeightPerDistance = 0;
    float jumpSpeed = 0;
};

class RandomJumpOnEnableEffect : public Component, private RandomJumpOnEnableEffectFields {
public:
    explicit RandomJumpOnEnableEffect(RandomJumpOnEnableEffectFields fields) : RandomJumpOnEnableEffectFields(fields) {}

private:
    static constexpr int _maxAttempts = 10;

    void OnActivate() override;
    void OnDeactivate() override { _jumpSequence.Kill(); }

    Vec3 ChooseTarget() const;

    Tween _jumpSequence;
};

}  // namespace Game
