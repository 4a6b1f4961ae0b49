/*
 * Swings an arrow by a sine of real time, reads the sector under it once it is stopped, and pays
 * the reward through one of two buttons. Show resets the round, the stop button freezes _angle and
 * reveals the other two, and both of those lead to PayPrize. _coefficient stays 1 until
 * OnTakeButtonClick sets it, so prize() is the plain reward for a skip and the multiplied one for
 * a take.
 */
#include "game/controllers/popups/WinPopUpRouletteController.h"

#include "engine/core/Clock.h"
#include "engine/ui/UiTweens.h"
#include "game/data/Wallet.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/LevelManager.h"
#include "game/settings/GameSettings.h"

namespace Game {

void WinPopUpRouletteController::Show(int reward) {
    // A swing left from an earlier Show would otherwise go on beside the new one.
    StopAllRoutines();
    object().SetActive(true);
    _arrowRotationCoroutine = StartRoutine(ArrowRotateRoutine());
    _stopButton->setInteractable(true);
    _takeButton->object().SetActive(false);
    _skipButton->object().SetActive(false);
    _coefficient = 1;
    _reward = reward;
    _paid = false;
}

// Maps the angle to 0..1 along the arc and then to an index. With five sectors, an angle of 0
// gives t = 0.5 and index 2. At 90 degrees t is 1, which would give 5, one past the end, so the
// index is held to 4. The list must not be empty.
int WinPopUpRouletteController::GetSectorValue() const {
    const float t = Clamp01((_angle - _minArrowAngle) / (_maxArrowAngle - _minArrowAngle));
    const int count = static_cast<int>(_sectorValues.size());
    return _sectorValues[std::min(FloorToInt(t * static_cast<float>(count)), count - 1)];
}

void WinPopUpRouletteController::OnActivate() {
    _maxLevelId = static_cast<int>(_gameSettings->levels.size()) - 1;
    _stopButton->click.Add(*this, &WinPopUpRouletteController::OnStopButtonClick);
    _skipButton->click.Add(*this, &WinPopUpRouletteController::OnSkipButtonClick);
    _takeButton->click.Add(*this, [this] {
        AdvertisementManager::instance->TryShowRewardAd(
            *this, [this] { OnTakeButtonClick(); }, _placement);
    });

    // The fade starts from white, wherever the last one was cut off.
    _stopButtonImage->setColor(kWhite);
    _stopButtonHighlightTweener = TweenFade(*_stopButtonImage, 0, _stopButtonHighlightDuration)
                                      .SetEase(Ease::InOutSine)
                                      .LoopForever(LoopKind::Yoyo)
                                      .InRealTime();
}

void WinPopUpRouletteController::OnDeactivate() {
    // Each activation adds the handlers again, so without this a click after a second showing
    // would run them twice.
    for (const Handle<Button>& button : {_stopButton, _skipButton, _takeButton}) button->click.Clear();
    _stopButtonHighlightTweener.Kill();
}

Routine WinPopUpRouletteController::ArrowRotateRoutine() {
    while (true) {
        // The sine runs from -1 to 1, so one factor covers the whole arc only because
        // _minArrowAngle is the negative of _maxArrowAngle.
        _angle = static_cast<float>(std::sin(Clock::current().unscaledTime() * _arrowSpeed)) * _maxArrowAngle;
        _arrow->object().setLocalRotation(Roll(_angle));
        co_await NextFrame();
    }
}

void WinPopUpRouletteController::OnStopButtonClick() {
    _arrowRotationCoroutine.Stop();
    // _angle keeps its last value from here on, so OnTakeButtonClick later reads the same sector
    // that this text offers.
    _takeText->setText(_takeString.Get(WrappingMultiply(GetSectorValue(), _reward)));
    _stopButton->setInteractable(false);
    _takeButton->setInteractable(true);
    // In the campaign a skip leads to the next level, and the last level has none.
    _skipButton->setInteractable(LevelManager::instance->levelId() < _maxLevelId);
    _takeButton->object().SetActive(true);
    _skipButton->object().SetActive(true);
    UpdateSkipButtonText();
}

void WinPopUpRouletteController::OnSkipButtonClick() {
    const int balance = PayPrize();
    LevelManager& level = *LevelManager::instance;
    if (level.endlessMode()) return level.UnloadLevel();

    AnalyticsManager::instance->LogEarnVirtualCurrencyEvent("LevelWin", CurrencyType::Coin, prize(), balance);
    level.NextLevel();
}

void WinPopUpRouletteController::OnTakeButtonClick() {
    // The player may have skipped while the advertisement was on its way.
    if (_paid) return;
    // Must come before PayPrize, because prize() multiplies by it.
    _coefficient = GetSectorValue();
    PayPrize();
    LevelManager& level = *LevelManager::instance;
    if (level.endlessMode()) return level.UnloadLevel();

    level.ReturnToCampaignMode();
    AnalyticsManager::instance->LogRewardAdEarnedEvent(_placement, CurrencyType::Coin, prize());
}

// _paid turns away an advertisement's late callback, while the disabled buttons stop further
// clicks.
int WinPopUpRouletteController::PayPrize() {
    _paid = true;
    _takeButton->setInteractable(false);
    _skipButton->setInteractable(false);
    return Wallet::Add(CurrencyType::Coin, prize());
}

}  // namespace Game
