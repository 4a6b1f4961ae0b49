/*
 * Fills one card and relays presses of its three buttons as events that carry the card's id.
 */
#include "game/controllers/menu/HeroCardController.h"

namespace Game {

void HeroCardController::Init(int id, bool selected, bool bought, int cost) {
    _id = id;
    SetSelected(selected);
    SetBought(bought);
    SetCost(cost, CurrencyType::Diamond);

    // Clearing first lets Init run again on the same card; otherwise one press would raise its
    // event once for each earlier call.
    for (const auto& button : {_viewButton, _selectButton, _buyButton}) button->click.Clear();
    _viewButton->click.Add(*this, [this] { viewButtonClick(_id); });
    _selectButton->click.Add(*this, [this] { selectButtonClick(_id); });
    _buyButton->click.Add(*this, [this] { buyButtonClick(_id); });
}

void HeroCardController::SetSelected(bool value) {
    _selectedIcon->SetActive(value);
    _buyButton->setInteractable(!value);
}

void HeroCardController::SetBought(bool value) {
    _buyButton->object().SetActive(!value);
    _selectButton->object().SetActive(value);
    _viewIcon->SetActive(!value);
}

}  // namespace Game
