// The root of the main menu. It switches the panels on and off in answer to their buttons, and keeps the wallet display
// current. It has no state of its own: the screen that shows is the set of active panels.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/controllers/menu/BottomMenuController.h"
#include "game/controllers/menu/CastlePopUpController.h"
#include "game/controllers/menu/ChapterRewardsController.h"
#include "game/controllers/menu/CurrencyInfoController.h"
#include "game/controllers/menu/DailyRewardsController.h"
#include "game/controllers/menu/EndlessModeRewardsController.h"
#include "game/controllers/menu/GeneralUpgradePopUpController.h"
#include "game/controllers/menu/HeroUpgradePopUpController.h"
#include "game/controllers/menu/LevelSelectorController.h"
#include "game/controllers/menu/MainMenuController.h"
#include "game/controllers/menu/RatePopUpController.h"
#include "game/controllers/popups/SettingPopUpController.h"

namespace Game {

struct MainMenuSceneControllerFields {
    Handle<AudioSource> _clickAudioSource;
    Handle<DailyRewardsController> _dailyRewardsController;
    Handle<CurrencyInfoController> _currencyInfoController;
    Handle<MainMenuController> _mainMenuController;
    Handle<BottomMenuController> _bottomMenuController;
    Handle<LevelSelectorController> _levelSelectorController;
    Handle<SettingPopUpController> _settingPopUpController;
    Handle<CastlePopUpController> _castlePopUpController;
    Handle<HeroUpgradePopUpController> _heroUpgradePopUpController;
    Handle<GeneralUpgradePopUpController> _generalUpgradePopUpController;
    Handle<ChapterRewardsController> _chapterRewardsController;
    Handle<EndlessModeRewardsController> _endlessModeRewardsController;
    Handle<RatePopUpController> _ratePopUpController;
};

class MainMenuSceneController : public Component, private MainMenuSceneControllerFields {
public:
    explicit MainMenuSceneController(MainMenuSceneControllerFields fields) : MainMenuSceneControllerFields(fields) {}

    void ShowCampaignMode();

private:
    // Real seconds of play after which a rating is asked for, whatever the progress.
    static constexpr float _ratePopupShowTime = 900;

    void OnWake() override;
    void OnActivate() override;

    void SubscribeToManagers();
    void SubscribeToPanels();
    // Plays the click sound before each call of the handler.
    template <class... Args>
    void OnClick(Event<Args...>& event, void (MainMenuSceneController::*handler)(Args...));
    void UpdateWalletOn(Event<>& event);
    void OpenPopUp(Component& popUp);
    void ClosePopUp(Component& popUp);

    void OnMainMenuCampaignButtonClick();
    void OnMainMenuEndlessModeButtonClick();
    void OnMainMenuSettingsButtonClick();
    void OnLevelSelectorBackButtonClick();
    void OnLevelSelectorPalyButtonClick(int levelId);
    void OnBottomMenuCastleButtonClick() { OpenPopUp(*_castlePopUpController); }
    void OnBottomMenuLordButtonClick() { OpenPopUp(*_heroUpgradePopUpController); }
    void OnBottomMenuHeroesButtonClick() { OpenPopUp(*_generalUpgradePopUpController); }
    void OnChapterRewardsCloseButtonClick() { ClosePopUp(*_chapterRewardsController); }
    void OnCastlePopUpCloseButtonClick() { ClosePopUp(*_castlePopUpController); }
    void OnHeroUpgradePopUpCloseButtonClick() { ClosePopUp(*_heroUpgradePopUpController); }
    void OnGeneralUpgradePopUpCloseButtonClick() { ClosePopUp(*_generalUpgradePopUpController); }
    void OnDailyRewardsCloseButtonClick();
    void OnEndlessModeRewardsBackButtonClick();
    void OnEndlessModeRewardsPlayButtonClick();
};

}  // namespace Game
