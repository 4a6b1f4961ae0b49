// A value from 0 to 1, set by pressing and dragging along a track.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

struct SliderFields {
    // Its rectangle is the track.
    Handle<Image> _fill;
    // A child of the track.
    Handle<UiRect> _knob;
};

class Slider : public Control, private SliderFields {
public:
    explicit Slider(SliderFields fields);

    // Also raised by a change from code.
    Event<float> valueChanged;

    float value() const { return _fill->fillAmount(); }
    void setValue(float value);

protected:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool keepsDrags() const override { return true; }

private:
    void PlaceKnob();
};

}  // namespace engine
