/*
 * Draws one day's card and passes a press of its button on through `take`.
 */
#include "game/controllers/menu/DailyRewardsCardController.h"

namespace Game {

void DailyRewardsCardController::OnActivate() {
    _takeButton->click.Add(*this, [this] {
        // Disabled before the event goes out, so a second press can't take the reward again unless
        // a listener draws the card anew.
        _takeButton->setInteractable(false);
        take();
    });
}

void DailyRewardsCardController::Init(std::string_view text, bool taken, bool interactable, Color color) {
    _rewardText->setText(text);
    _takeButton->object().SetActive(!taken);
    _takeButton->setInteractable(interactable);
    for (const auto& image : _coloredImages) image->setColor(color);
    if (_takenChecker) _takenChecker->SetActive(taken);
}

void DailyRewardsCardController::SetTaken() {
    // Without a checker the button stays in view but disabled, as the sign that the reward is
    // taken.
    if (_takenChecker) {
        _takenChecker->SetActive(true);
        _takeButton->object().SetActive(false);
    } else {
        _takeButton->setInteractable(false);
    }
}

}  // namespace Game
