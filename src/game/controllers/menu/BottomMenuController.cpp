/*
 * Forwards each of the bar's three buttons to the event that belongs to it while the bar is
 * active; deactivation clears the handlers of all three.
 */
#include "game/controllers/menu/BottomMenuController.h"

namespace Game {

void BottomMenuController::OnActivate() {
    _castleButton->click.Add(*this, std::ref(castleButtonClick));
    _lordButton->click.Add(*this, std::ref(lordButtonClick));
    _heroesButton->click.Add(*this, std::ref(heroesButtonClick));
}

void BottomMenuController::OnDeactivate() {
    for (const auto& button : {_castleButton, _lordButton, _heroesButton}) button->click.Clear();
}

}  // namespace Game
