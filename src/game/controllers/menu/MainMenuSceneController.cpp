/*
 * Joins the menu's panels to each other and to the managers. Events are bound once, on waking, and
 * the handlers answer by showing and hiding panels or by asking LevelManager to start a level.
 * Panel buttons go through OnClick, which adds the click sound, while purchases and taken rewards
 * go through UpdateWalletOn to the currency display. The managers must exist before anything is
 * bound.
 */
#include "game/controllers/menu/MainMenuSceneController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "game/data/Scenes.h"
#include "game/managers/ChapterRewardsManager.h"
#include "game/managers/DailyRewardsManager.h"
#include "game/managers/GeneralUpgradeManager.h"
#include "game/managers/HeroUpgradeManager.h"
#include "game/managers/LevelManager.h"

namespace Game {
namespace {

// A rating is asked for after any campaign level beyond this one.
constexpr int kLastLevelWithoutRating = 3;

void Show(Component& panel) {
    panel.object().SetActive(true);
}

void Hide(Component& panel) {
    panel.object().SetActive(false);
}

}  // namespace

// The subscriptions end with this component, so the managers never call into a menu that is gone.
void MainMenuSceneController::OnWake() {
    // Stops before the managers are dereferenced below; loading the boot scene takes the place of
    // all the wiring.
    if (!LevelManager::instance) {
        Scene::current().Load(Scenes::kBoot);
        return;
    }
    // A battle is usually left while its clock stands still.
    Clock::current().setTimeScale(1);
    SubscribeToManagers();
    SubscribeToPanels();
}

void MainMenuSceneController::OnActivate() {
    const auto levels = LevelManager::instance;
    // The early return in OnWake does not by itself keep this from being called, so the manager is
    // checked again.
    if (!levels) return;
    const bool cameFar = levels->levelId() > kLastLevelWithoutRating && !levels->endlessMode();
    // Either condition is enough. Level id 3 after 600 seconds asks for nothing, id 4 does outside
    // the endless mode, and after 900 seconds the level no longer matters. TryShow limits the
    // prompt to one appearance.
    if (cameFar || Clock::current().unscaledTime() > _ratePopupShowTime) _ratePopUpController->TryShow();
}

// The argument types are deduced from both parameters, so event and handler must agree;
// playButtonClick thus passes its level id through the same code as events without data.
template <class... Args>
void MainMenuSceneController::OnClick(Event<Args...>& event, void (MainMenuSceneController::*handler)(Args...)) {
    // The handler is captured by value because the parameter is gone by the time a click arrives.
    event.Add(*this, [this, handler](Args... args) {
        _clickAudioSource->Play();
        (this->*handler)(args...);
    });
}

void MainMenuSceneController::UpdateWalletOn(Event<>& event) {
    // The currency display is itself the listener, so the event reaches it without passing through
    // this component.
    event.Add(*_currencyInfoController, &CurrencyInfoController::UpdateValues);
}

void MainMenuSceneController::SubscribeToManagers() {
    // Makes the same switch as the campaign button, but without trying the daily rewards.
    LevelManager::instance->returnToCampaignMode.Add(*this, &MainMenuSceneController::ShowCampaignMode);
    UpdateWalletOn(ChapterRewardsManager::instance->takenRewards);
    UpdateWalletOn(GeneralUpgradeManager::instance->raisedUpgrade);
    UpdateWalletOn(HeroUpgradeManager::instance->raisedUpgrade);
    UpdateWalletOn(DailyRewardsManager::instance->takenRewards);
}

void MainMenuSceneController::SubscribeToPanels() {
    using Self = MainMenuSceneController;
    OnClick(_mainMenuController->campaignButtonClick, &Self::OnMainMenuCampaignButtonClick);
    OnClick(_mainMenuController->endlessModeButtonClick, &Self::OnMainMenuEndlessModeButtonClick);
    OnClick(_mainMenuController->settingsButtonClick, &Self::OnMainMenuSettingsButtonClick);
    OnClick(_levelSelectorController->backButtonClick, &Self::OnLevelSelectorBackButtonClick);
    OnClick(_levelSelectorController->playButtonClick, &Self::OnLevelSelectorPalyButtonClick);
    OnClick(_bottomMenuController->castleButtonClick, &Self::OnBottomMenuCastleButtonClick);
    OnClick(_bottomMenuController->lordButtonClick, &Self::OnBottomMenuLordButtonClick);
    OnClick(_bottomMenuController->heroesButtonClick, &Self::OnBottomMenuHeroesButtonClick);
    OnClick(_chapterRewardsController->closeButtonClick, &Self::OnChapterRewardsCloseButtonClick);
    OnClick(_castlePopUpController->closeButtonClick, &Self::OnCastlePopUpCloseButtonClick);
    OnClick(_heroUpgradePopUpController->closeButtonClick, &Self::OnHeroUpgradePopUpCloseButtonClick);
    // A purchase changes the balance and not the panels, so it only refreshes the display.
    UpdateWalletOn(_heroUpgradePopUpController->bought);
    OnClick(_generalUpgradePopUpController->closeButtonClick, &Self::OnGeneralUpgradePopUpCloseButtonClick);
    UpdateWalletOn(_generalUpgradePopUpController->bought);
    OnClick(_dailyRewardsController->closeButtonClick, &Self::OnDailyRewardsCloseButtonClick);
    OnClick(_endlessModeRewardsController->backButtonClick, &Self::OnEndlessModeRewardsBackButtonClick);
    OnClick(_endlessModeRewardsController->playButtonClick, &Self::OnEndlessModeRewardsPlayButtonClick);
}

void MainMenuSceneController::ShowCampaignMode() {
    Show(*_levelSelectorController);
    Show(*_bottomMenuController);
    Hide(*_mainMenuController);
    Show(*_currencyInfoController);
}

void MainMenuSceneController::OpenPopUp(Component& popUp) {
    // Hidden whichever screen the pop-up was opened from; ClosePopUp decides whether it comes
    // back.
    Hide(*_levelSelectorController);
    Show(popUp);
}

void MainMenuSceneController::ClosePopUp(Component& popUp) {
    Hide(popUp);
    // The endless-mode screen stays on beneath a pop-up, and is then the one to return to.
    if (!_endlessModeRewardsController->object().active()) Show(*_levelSelectorController);
}

void MainMenuSceneController::OnMainMenuCampaignButtonClick() {
    // The campaign panels are switched on whether or not the rewards appear, because closing that
    // pop-up merely hides it and brings nothing back.
    DailyRewardsManager::instance->TryShowPopup(*_dailyRewardsController);
    ShowCampaignMode();
}

// The level selector is left alone here. This screen's active state is what ClosePopUp later reads
// to know where to return.
void MainMenuSceneController::OnMainMenuEndlessModeButtonClick() {
    Show(*_bottomMenuController);
    Hide(*_mainMenuController);
    Show(*_currencyInfoController);
    Show(*_endlessModeRewardsController);
}

void MainMenuSceneController::OnMainMenuSettingsButtonClick() {
    // Lies over the main menu, which stays active.
    Show(*_settingPopUpController);
}

// Undoes ShowCampaignMode panel by panel, so a panel added there needs its counterpart here.
void MainMenuSceneController::OnLevelSelectorBackButtonClick() {
    Hide(*_levelSelectorController);
    Hide(*_bottomMenuController);
    Show(*_mainMenuController);
    Hide(*_currencyInfoController);
}

void MainMenuSceneController::OnLevelSelectorPalyButtonClick(int levelId) {
    LevelManager::instance->LoadLevel(levelId);
}

void MainMenuSceneController::OnDailyRewardsCloseButtonClick() {
    Hide(*_dailyRewardsController);
}

// Reverses the four switches made on entering the endless-mode screen.
void MainMenuSceneController::OnEndlessModeRewardsBackButtonClick() {
    Show(*_mainMenuController);
    Hide(*_endlessModeRewardsController);
    Hide(*_currencyInfoController);
    Hide(*_bottomMenuController);
}

void MainMenuSceneController::OnEndlessModeRewardsPlayButtonClick() {
    LevelManager::instance->EndlessMode();
}

}  // namespace Game
