// The bar at the foot of the menu. Its lord button leads to the heroes, and its heroes button to the generals.
#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace Game {

struct BottomMenuControllerFields {
    Handle<Button> _castleButton;
    Handle<Button> _lordButton;
    Handle<Button> _heroesButton;
};

class BottomMenuController : public Component, private BottomMenuControllerFields {
public:
    explicit BottomMenuController(BottomMenuControllerFields fields) : BottomMenuControllerFields(fields) {}

    Event<> castleButtonClick;
    Event<> lordButtonClick;
    Event<> heroesButtonClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game
