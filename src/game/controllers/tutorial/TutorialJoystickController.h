// Shows how to steer: a joystick's knob swings to and fro around its base.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "game/Prelude.h"

namespace Game {

struct TutorialJoystickControllerFields {
    Handle<UiRect> _knobRoot{};
    float _duration = 0;  // of one way
};

class TutorialJoystickController : public Component, private TutorialJoystickControllerFields {
public:
    explicit TutorialJoystickController(TutorialJoystickControllerFields fields)
        : TutorialJoystickControllerFields(fields) {}

private:
    void OnWake() override;
    void OnActivate() override;
    void OnDeactivate() override { _tweener.Complete(); }

    Tween _tweener;
    Vec2 _startPosition{};
};

}  // namespace Game
