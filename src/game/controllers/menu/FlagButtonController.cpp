/*
 * Draws one entry of the flag list and raises its events with the flag's id. Init sets up the
 * whole entry and can run again for another flag, which lets the list reuse its buttons; the
 * setters then change single parts as flags are bought and selected.
 */
#include "game/controllers/menu/FlagButtonController.h"

namespace Game {

void FlagButtonController::Init(int id, TextureRef flagsTexture, Vec2 offset, bool selected, bool bought, int cost,
                                CurrencyType currencyType) {
    _id = id;
    object().setName(fmt::format("Flag{}", id));
    _flagImage->setTexture(std::move(flagsTexture));
    _flagImage->MoveUvRect(offset);
    SetCost(cost, currencyType);
    SetBought(bought);
    SetSelected(selected);
    // A flag priced in diamonds shows no cost, since the list counts it as owned.
    _cost->SetActive(currencyType == CurrencyType::Coin);

    // A reused button still has the handlers of its last Init, and would report each press more
    // than once.
    for (const auto& button : {_selectButton, _buyButton, _previewButton}) button->click.Clear();
    _selectButton->click.Add(*this, [this] { selectButtonClick(_id); });
    _buyButton->click.Add(*this, [this] { buyButtonClick(_id); });
    _previewButton->click.Add(*this, [this] { previewButtonClick(_id); });
}

void FlagButtonController::SetCost(int cost, CurrencyType currencyType) {
    _costText->SetNumber(cost);
    _costText->setColor(currencyType == CurrencyType::Coin ? _goldTextColor : _diamondTextColor);
    _goldIcon->object().SetActive(currencyType == CurrencyType::Coin);
    _diamondIcon->object().SetActive(currencyType == CurrencyType::Diamond);
}

void FlagButtonController::SetBought(bool value) {
    // The select button takes the place of the other two, so an owned flag can't be bought again.
    _buyButton->object().SetActive(!value);
    _previewButton->object().SetActive(!value);
    _selectButton->object().SetActive(value);
}

void FlagButtonController::SetSelected(bool value) {
    _selectedIcon->SetActive(value);
    // The flag that is already chosen can't be selected a second time.
    _selectButton->setInteractable(!value);
}

}  // namespace Game
