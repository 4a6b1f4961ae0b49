/*
 * Runs two panels in turn: the reward panel comes up at once with the roulette hidden, and a
 * routine changes them over after a delay. The level's end is logged as the pop-up opens, without
 * waiting for that routine. The reward passes through unchanged to both panels.
 */
#include "game/controllers/popups/WinPopUpController.h"

#include "game/controllers/popups/WinPopUpRewardController.h"
#include "game/controllers/popups/WinPopUpRouletteController.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/LevelManager.h"

namespace Game {

void WinPopUpController::Show(int reward, int stars) {
    object().SetActive(true);
    _winPopUpRewardController->Show(reward, stars);
    _winPopUpRouletteController->Hide();
    StartRoutine(ShowReward(reward));

    const LevelManager& level = *LevelManager::instance;
    AnalyticsManager::instance->LogLevelEndEvent(level.levelId(), level.levelDuration(), stars, level.endlessMode());
}

Routine WinPopUpController::ShowReward(int reward) {
    co_await RealSeconds(_showRewardTime);
    _winPopUpRewardController->Hide();
    // No result is looked at here: the roulette follows whether or not an advertisement was shown.
    AdvertisementManager::instance->TryShowInterstitialAd();
    _winPopUpRouletteController->Show(reward);
}

}  // namespace Game
