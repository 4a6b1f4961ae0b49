/*
 * Passes presses of its three buttons on as events, wired on activation and cleared on
 * deactivation so that reopening adds no second handler.
 */
#include "game/controllers/menu/MainMenuController.h"

namespace Game {

void MainMenuController::OnActivate() {
    _campaignButton->click.Add(*this, std::ref(campaignButtonClick));
    _endlessModeButton->click.Add(*this, std::ref(endlessModeButtonClick));
    _settingsButton->click.Add(*this, std::ref(settingsButtonClick));
}

void MainMenuController::OnDeactivate() {
    for (const auto& button : {_campaignButton, _endlessModeButton, _settingsButton}) button->click.Clear();
}

}  // namespace Game
