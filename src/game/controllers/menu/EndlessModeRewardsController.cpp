/*
 * Reads the saved best time on activation and draws the caption, the ticks and the bar from it;
 * the two buttons are passed on as events.
 */
#include "game/controllers/menu/EndlessModeRewardsController.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"

namespace Game {

void EndlessModeRewardsController::OnActivate() {
    _backButton->click.Add(*this, std::ref(backButtonClick));
    _playButton->click.Add(*this, std::ref(playButtonClick));

    const int best = std::max(Preferences::current().GetInt(SavedKeys::kBestResult), 0);
    // The time is kept in seconds: 135 gives 2 minutes and 15 seconds.
    _bestResultText->setText(_bestResultLocalizedString.Get(best / 60, best % 60));

    const auto& rewards = _endlessModeSettings->rewards;
    for (std::size_t i = 0; i < _rewardItems.size(); ++i) _rewardItems[i]->SetChecked(best >= rewards.at(i).time);
    // The bar is full at the last reward's time, so the list must not be empty. With 300 there, a
    // best of 75 fills a quarter.
    _filler->setFillAmount(static_cast<float>(best) / static_cast<float>(rewards.back().time));
}

void EndlessModeRewardsController::OnDeactivate() {
    _backButton->click.Clear();
    _playButton->click.Clear();
}

}  // namespace Game
