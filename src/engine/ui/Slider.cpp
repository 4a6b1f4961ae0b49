/*
 * Keeps no value of its own: the fill amount of the image is the value, and the knob is placed
 * from it.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider::Slider(SliderFields fields) : SliderFields(fields) {
    PlaceKnob();
}

void Slider::setValue(float value) {
    // Compared after clamping, so dragging on past an end raises no event.
    if (Clamp01(value) == this->value()) return;
    _fill->setFillAmount(value);
    PlaceKnob();
    valueChanged(this->value());
}

void Slider::OnDrag(Vec2 point) {
    const UiRect& track = _fill->uiRect();
    setValue((track.ToLocal(point).x - track.rect().x) / track.size().x);
}

void Slider::PlaceKnob() {
    _knob->SetAnchors({value(), 0.5f}, {value(), 0.5f});
}

}  // namespace engine
