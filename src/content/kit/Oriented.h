// A widget that stands in one place on an upright screen and in another on a turned one. It moves as soon as the screen
// turns, also while the level runs.
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace content::kit {

class Oriented : public Component {
public:
    Oriented(const Placement& portrait, const Placement& landscape) : _portrait(portrait), _landscape(landscape) {}

private:
    void OnAttach() override;
    void Place();

    Placement _portrait;
    Placement _landscape;
};

}  // namespace content::kit
