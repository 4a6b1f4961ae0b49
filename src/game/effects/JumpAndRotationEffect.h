// Makes its object hop on the spot and spin for as long as it is active.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Game {

struct JumpAndRotationEffectFields {
    float jumpHeight = 0;
    float jumpCycleDuration = 0;
    float rotationCycleDuration = 0;
};

class JumpAndRotationEffect : public Component, private JumpAndRotationEffectFields {
public:
    explicit JumpAndRotationEffect(JumpAndRotationEffectFields fields) : JumpAndRotationEffectFields(fields) {}

private:
    void OnActivate() override;
    void OnDeactivate() override { _sequence.Kill(); }

    Tween _sequence;
};

}  // namespace Game
