// Shows the number of soldiers over their cap.
#pragma once

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct UnitsPanelControllerFields {
    Handle<Text> _value;
};

class UnitsPanelController : public Component, private UnitsPanelControllerFields {
public:
    explicit UnitsPanelController(UnitsPanelControllerFields fields) : UnitsPanelControllerFields(fields) {}

    void SetValue(int value, int max) { _value->setText(fmt::format("{0}/{1}", value, max)); }
};

}  // namespace Game
