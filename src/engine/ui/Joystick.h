// An on-screen stick. It jumps under the finger that presses anywhere in its rectangle and follows only that finger.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

struct JoystickFields {
    // A child; the stick is fully deflected at its rim.
    Handle<UiRect> _ring;
    // A child of the ring, anchored at its centre.
    Handle<UiRect> _knob;
};

class Joystick : public Control, private JoystickFields {
public:
    explicit Joystick(JoystickFields fields) : JoystickFields(fields), _restPosition(_ring->anchoredPosition()) {}

    // At most 1 long, and zero while the stick is hidden.
    Vec2 value() const { return activeAndEnabled() ? _value : Vec2(0); }
    // How many pixels a finger travels to deflect it fully.
    float reach() const { return radius() * _ring->object().scale().x; }

protected:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;
    bool keepsDrags() const override { return true; }

private:
    void Deflect(Vec2 value);
    float radius() const { return _ring->size().x / 2; }

    Vec2 _restPosition;
    Vec2 _value{0};
};

}  // namespace engine
