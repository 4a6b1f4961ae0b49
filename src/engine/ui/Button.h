// A control that raises `click` when tapped.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    Event<> click;

protected:
    void OnTap() override;
};

}  // namespace engine
