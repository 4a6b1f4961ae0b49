// The start panel, with the ways into the campaign, the endless mode and the settings.
#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace Game {

struct MainMenuControllerFields {
    Handle<Button> _campaignButton;
    Handle<Button> _endlessModeButton;
    Handle<Button> _settingsButton;
};

class MainMenuController : public Component, private MainMenuControllerFields {
public:
    explicit MainMenuController(MainMenuControllerFields fields) : MainMenuControllerFields(fields) {}

    Event<> campaignButtonClick;
    Event<> endlessModeButtonClick;
    Event<> settingsButtonClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game
