// Lets a screen's design react when one of its objects is shown or hidden.
#pragma once

#include "content/Prelude.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace content::kit {

class Appearance : public Component {
public:
    Event<> shown;
    Event<> hidden;

private:
    void OnActivate() override { shown(); }
    void OnDeactivate() override { hidden(); }
};

}  // namespace content::kit
