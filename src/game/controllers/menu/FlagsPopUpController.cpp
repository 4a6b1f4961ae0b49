/*
 * Takes one button per flag from a pool on activation, in id order, and gives them back on
 * deactivation. Which flag is chosen and which are bought is read from the preference store
 * whenever it is needed; only the preview is remembered here. Selecting stores the id and redraws,
 * buying stores the ownership and spends coins, and previewing changes the picture, the model and
 * the icons but stores nothing in the preferences.
 */
#include "game/controllers/menu/FlagsPopUpController.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

namespace Game {

// The pool makes buttons through CreateButton, shows each one as it is handed out and hides it as
// it comes back.
FlagsPopUpController::FlagsPopUpController(FlagsPopUpControllerFields fields)
    : FlagsPopUpControllerFields(std::move(fields)),
      _buttonsPool({.create = [this] { return CreateButton(); },
                    .onGet = [](const auto& button) { button->object().SetActive(true); },
                    .onRelease = [](const auto& button) { button->object().SetActive(false); }}) {}

void FlagsPopUpController::OnActivate() {
    // The buttons have to exist before the two updates below, which go through _buttons.
    for (int id = 0; id < std::ssize(flags()); ++id) AddButton(id);
    UpdateInteractableBuyButtons();
    UpdateSelectedButtons();
    SetSelected(true);
}

void FlagsPopUpController::OnDeactivate() {
    // The exchange leaves _buttons empty, so the next activation fills it from index 0 and indexes
    // match ids again.
    for (const auto& button : std::exchange(_buttons, {})) {
        // AddButton subscribes on each activation, so a button must go back to the pool without
        // these handlers.
        button->selectButtonClick.Remove(*this);
        button->buyButtonClick.Remove(*this);
        button->previewButtonClick.Remove(*this);
        _buttonsPool.Release(button);
    }
}

int FlagsPopUpController::chosenId() const {
    return SavedKeys::ReadIndex(SavedKeys::kFlagId, flags().size());
}

bool FlagsPopUpController::IsOwned(int id) const {
    // The stored mark matters only for flags priced in coins, other than the first.
    return id == 0 || flags()[id].currencyType == CurrencyType::Diamond ||
           Preferences::current().GetInt(SavedKeys::FlagBought(id)) > 0;
}

Handle<FlagButtonController> FlagsPopUpController::CreateButton() {
    auto& button = _content->AddChild("Flag", false);
    // Puts the FlagButtonController on the new object, so it has to run before the component is
    // fetched.
    _buttonInstance(button);
    return button.Get<FlagButtonController>();
}

void FlagsPopUpController::AddButton(int id) {
    const auto& flag = flags()[id];
    auto& button = *_buttons.emplace_back(_buttonsPool.Get());
    button.Init(id, _gameSettings->flagsSettings.texture, flag.offset, id == chosenId(), IsOwned(id), flag.cost,
                flag.currencyType);
    // A reused button may sit at another place among the children, so its place is set each time
    // to keep the list in id order.
    button.object().SetSiblingIndex(id);
    button.selectButtonClick.Add(*this, &FlagsPopUpController::OnSelectButtonClick);
    button.buyButtonClick.Add(*this, &FlagsPopUpController::OnBuyButtonClick);
    button.previewButtonClick.Add(*this, &FlagsPopUpController::OnPreviewButtonClick);
}

void FlagsPopUpController::ShowFlag(int id) {
    // The picture and the model get the same offset, so the two show the same flag.
    _selectedFlag->MoveUvRect(flags().at(id).offset);
    _meshRenderer->SetTextureOffset(_flagMaterialId, flags().at(id).offset);
}

void FlagsPopUpController::UpdateInteractableBuyButtons() {
    _currencyInfoController->UpdateValues();
    const int coins = Wallet::Balance(CurrencyType::Coin);
    for (std::size_t id = 0; id < _buttons.size(); ++id) {
        // Flags priced in diamonds are passed over, as their buy button is hidden. With 100 coins,
        // a flag that costs 100 can be bought and one that costs 101 can't.
        if (flags()[id].currencyType == CurrencyType::Coin)
            _buttons[id]->SetInteractableBuyButton(coins >= flags()[id].cost);
    }
}

void FlagsPopUpController::UpdateSelectedButtons() {
    // Redrawing the choice ends any preview, and the next press on a preview button starts a new
    // one.
    _previewId = kNoPreview;
    const int chosen = chosenId();
    for (int id = 0; id < std::ssize(_buttons); ++id) _buttons[id]->SetSelected(id == chosen);
    ShowFlag(chosen);
}

void FlagsPopUpController::SetSelected(bool value) {
    _selectedIcon->SetActive(value);
    _previewIcon->SetActive(!value);
}

void FlagsPopUpController::OnSelectButtonClick(int id) {
    // Has to be stored first, since UpdateSelectedButtons reads the choice back from the store.
    Preferences::current().SetInt(SavedKeys::kFlagId, id);
    UpdateSelectedButtons();
    SetSelected(true);
}

// Relies on the buy button being enabled only while the coins cover the cost. Buying doesn't
// select the flag; that takes a press on the select button that now appears.
void FlagsPopUpController::OnBuyButtonClick(int id) {
    const auto key = SavedKeys::FlagBought(id);
    const int cost = flags()[id].cost;
    Preferences::current().SetInt(key, 1);
    _buttons[id]->SetBought(true);
    const int balance = Wallet::Spend(CurrencyType::Coin, cost);
    AnalyticsManager::instance->LogSpendVirtualCurrencyEvent(key, CurrencyType::Coin, cost, balance);
    // The lower balance may put other flags out of reach, so every coin flag's buy button is
    // judged again.
    UpdateInteractableBuyButtons();
}

void FlagsPopUpController::OnPreviewButtonClick(int id) {
    // A second press on the previewed flag ends the preview. With flag 2 chosen, pressing 4 shows
    // 4, pressing 4 again goes back to 2, and pressing 5 instead moves the preview to 5.
    if (id == _previewId && _previewIcon->active()) {
        UpdateSelectedButtons();
        SetSelected(true);
    } else {
        _previewId = id;
        ShowFlag(id);
        SetSelected(false);
    }
}

}  // namespace Game
