// A control that a tap switches on and off.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Toggle : public Control {
public:
    // Also raised by a change from code.
    Event<bool> valueChanged;

    bool isOn() const { return _on; }
    void setIsOn(bool on) {
        if (std::exchange(_on, on) != on) valueChanged(on);
    }

protected:
    void OnTap() override { setIsOn(!_on); }

private:
    bool _on = false;
};

}  // namespace engine
