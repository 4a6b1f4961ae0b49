// One of the endless mode's times to beat, ticked once the best time has reached it.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

struct EndlessModeRewardItemControllerFields {
    Handle<SceneObject> _checkedIcon;
};

class EndlessModeRewardItemController : public Component, private EndlessModeRewardItemControllerFields {
public:
    explicit EndlessModeRewardItemController(EndlessModeRewardItemControllerFields fields)
        : EndlessModeRewardItemControllerFields(fields) {}

    void SetChecked(bool value) { _checkedIcon->SetActive(value); }
};

}  // namespace Game
