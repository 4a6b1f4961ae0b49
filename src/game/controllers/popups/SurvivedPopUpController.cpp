/*
 * Turns the seconds survived into a reward and leads the run to the roulette. Show fills in the
 * texts, then leaves the choice open or, if the level was already revived, goes straight on to
 * EndRun. EndRun closes the offer, reports the loss and starts the wait after which the roulette
 * comes up.
 */
#include "game/controllers/popups/SurvivedPopUpController.h"

#include "game/controllers/popups/WinPopUpRouletteController.h"
#include "game/data/MinutesAndSeconds.h"
#include "game/managers/LevelManager.h"
#include "game/settings/EndlessModeSettings.h"

namespace Game {

void SurvivedPopUpController::Show(float time) {
    const bool revived = LevelManager::instance->revived();
    object().SetActive(true);
    ShowOffer(!revived);
    _winPopUpRouletteController->Hide();

    const int reward = RewardFor(time);
    const auto [minutes, seconds] = MinutesAndSeconds::Of(time);
    _time->setText(_timeLocalizedString.Get(minutes, seconds));
    _reward->setText(_rewardLocalizedString.Get(reward));

    // A handler left from an earlier Show would run too, with the reward captured then.
    _skipButton->click.Clear();
    _skipButton->click.Add(*this, [this, reward] { EndRun(reward); });
    if (revived) EndRun(reward);
}

// Takes the highest value among the thresholds reached, in whatever order they are listed, and 0
// when none is. With 10 for 60 seconds and 30 for 120, a time of 90 gives 10.
int SurvivedPopUpController::RewardFor(float time) const {
    int best = 0;
    for (const EndlessModeSettings::Reward& reward : _endlessModeSettings->miniRewards) {
        if (time >= static_cast<float>(reward.time)) best = std::max(best, reward.value);
    }
    return best;
}

void SurvivedPopUpController::EndRun(int reward) {
    ShowOffer(false);
    ReportLoss();
    StartRoutine(ShowReward(reward));
}

Routine SurvivedPopUpController::ShowReward(int reward) {
    co_await RealSeconds(_showRewardTime);
    _contentB->SetActive(false);
    _winPopUpRouletteController->Show(reward);
}

}  // namespace Game
