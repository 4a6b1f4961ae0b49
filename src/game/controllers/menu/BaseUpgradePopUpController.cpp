/*
 * Runs a pop-up of cards that can be viewed, bought and selected, beside the upgrade rows of the
 * selected one. The selection and the purchases live in Preferences and are read back each time,
 * so a handler writes there first and redraws after. UpdateCards redraws the card states,
 * OnCardViewButtonClick the preview, and UpdateElements the rows. A card's id is its index in
 * _cards throughout.
 */
#include "game/controllers/menu/BaseUpgradePopUpController.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/utils/Upgrades.h"

namespace Game {

void BaseUpgradePopUpController::OnActivate() {
    _closeButton->click.Add(*this, std::ref(closeButtonClick));
    for (const auto& row : _upgradeButtonControllers) {
        if (!row) continue;
        row->SetUpgradeManager(upgradeManager());
        // Buying in one row refreshes all rows and the values, not just its own.
        row->buy.Add(*this, &BaseUpgradePopUpController::UpdateElements);
    }
    OnCardViewButtonClick(selectedId());

    for (int id = 0; id < std::ssize(_cards); ++id) {
        auto& card = *_cards[id];
        card.Init(id, id == selectedId(), IsOwned(id), PriceOf(id));
        card.viewButtonClick.Add(*this, &BaseUpgradePopUpController::OnCardViewButtonClick);
        card.buyButtonClick.Add(*this, &BaseUpgradePopUpController::OnCardBuyButtonClick);
        card.selectButtonClick.Add(*this, &BaseUpgradePopUpController::OnCardSelectButtonClick);
    }
    // Init is not told the diamond balance; this sets which buy buttons can be pressed.
    UpdateCards();
    // Returns the preview to the selected card, whichever was last viewed.
    _upgradesTabButton->click.Add(*this, [this] { OnCardViewButtonClick(selectedId()); });
}

// Mirrors OnActivate, so that reopening does not double the listeners. A row may be null, a card
// may not.
void BaseUpgradePopUpController::OnDeactivate() {
    _closeButton->click.Clear();
    for (const auto& row : _upgradeButtonControllers) {
        if (row) row->buy.Remove(*this);
    }
    for (const auto& card : _cards) {
        card->viewButtonClick.Remove(*this);
        card->buyButtonClick.Remove(*this);
        card->selectButtonClick.Remove(*this);
    }
    _upgradesTabButton->click.Clear();
}

int BaseUpgradePopUpController::selectedId() const {
    return SavedKeys::ReadIndex(selectionKey(), _cards.size());
}

bool BaseUpgradePopUpController::IsOwned(int id) const {
    return IsOwnedFromStart(id) || Preferences::current().GetInt(BoughtKey(id)) > 0;
}

int BaseUpgradePopUpController::PriceOf(int id) const {
    // The first card is free and has no unlock entry, so the list is shifted by one: card 3 takes
    // its price from unitUnlocks[2].
    return id == 0 ? 0 : _unlockSettings->unitUnlocks.at(id - 1).cost;
}

void BaseUpgradePopUpController::OnCardViewButtonClick(int id) {
    _previewRawImage->setTexture(_cards[id]->GetRawImageTexture());
    UpdatePreviewIcons(id);
    UpdateInfoValues(id);
}

void BaseUpgradePopUpController::OnCardBuyButtonClick(int id) {
    Wallet::Spend(CurrencyType::Diamond, PriceOf(id));
    Preferences::current().SetInt(BoughtKey(id), 1);
    // Runs after the spending and the mark, so every card is compared with the reduced balance.
    UpdateCards();
    bought();
}

void BaseUpgradePopUpController::OnCardSelectButtonClick(int id) {
    Preferences::current().SetInt(selectionKey(), id);
    UpdateCards();
    // The portrait and the values beside it are the new selection's; its upgrade rows wait for the upgrades tab.
    OnCardViewButtonClick(id);
}

void BaseUpgradePopUpController::UpdateCards() {
    const int selected = selectedId();
    const int diamonds = Wallet::Balance(CurrencyType::Diamond);
    for (int id = 0; id < std::ssize(_cards); ++id) {
        _cards[id]->SetSelected(id == selected);
        _cards[id]->SetBought(IsOwned(id));
        _cards[id]->SetInteractableBuyButton(diamonds >= PriceOf(id));
    }
}

void BaseUpgradePopUpController::UpdatePreviewIcons(int id) {
    _previewSelectedIcon->object().SetActive(id == selectedId());
    _previewLockedIcon->object().SetActive(!IsOwned(id));
}

void BaseUpgradePopUpController::UpdateInfoValues(int id) {
    const auto& unit = UnitOf(id);
    const auto& upgrades = upgradeManager();

    // The manager answers only for the selected card, so this one is selected for as long as it takes to ask.
    const int selected = selectedId();
    Preferences::current().SetInt(selectionKey(), id);
    _attackValue->SetNumber(unit.damage +
                            UpgradeBonus(unit.attackUpgradeMultiplier, upgrades.GetUpgradeValue(UpgradeType::Attack)));
    _healthValue->SetNumber(unit.health +
                            UpgradeBonus(unit.healthUpgradeMultiplier, upgrades.GetUpgradeValue(UpgradeType::Health)));
    UpdateThirdValue(unit);
    // Restored only after UpdateThirdValue, so that it too runs with this card selected. No return
    // may be added between the two writes, or viewing a card would select it.
    Preferences::current().SetInt(selectionKey(), selected);
}

void BaseUpgradePopUpController::UpdateElements() {
    for (const auto& row : _upgradeButtonControllers) {
        if (row) row->UpdateElements();
    }
    UpdateInfoValues(selectedId());
}

}  // namespace Game
