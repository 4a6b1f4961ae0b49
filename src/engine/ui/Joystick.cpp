/*
 * Turns the finger's position into a deflection, which the knob shows.
 */
#include "engine/ui/Joystick.h"

namespace engine {

void Joystick::OnPress(Vec2 point) {
    _ring->object().setPosition(Vec3(point, 0));
}

void Joystick::OnDrag(Vec2 point) {
    // At radius 80, a finger 120 to the right gives 1.5, cut to 1.
    const Vec2 reach = _ring->ToLocal(point) / radius();
    Deflect(SqrLength(reach) > 1 ? Normalized(reach) : reach);
}

void Joystick::OnRelease() {
    _ring->setAnchoredPosition(_restPosition);
    Deflect(Vec2(0));
}

void Joystick::Deflect(Vec2 value) {
    _value = value;
    _knob->setAnchoredPosition(value * radius());
}

}  // namespace engine
