/*
 * Draws one reward card from its status and ties its take button to the caller's callback. Init
 * sets every part anew, so it can run again on the same card when the chapter or the status
 * changes.
 */
#include "game/controllers/menu/ChapterRewardsCardController.h"

namespace Game {

void ChapterRewardsCardController::Init(ChapterRewardsManager::ChapterRewardStatus rewardStatus, std::string_view title,
                                        std::string_view reward, std::function<void()> takeCallback) {
    using enum ChapterRewardsManager::ChapterRewardStatus;
    _lockIcon->SetActive(rewardStatus == NotAvailable);
    _borders->SetActive(rewardStatus != Taken);
    _canvasGroup->setAlpha(rewardStatus == Taken ? _takenCanvasGroupAlpha : 1);
    _takenIcon->SetActive(rewardStatus == Taken);
    _takeButton->object().SetActive(rewardStatus == Available);

    _title->setText(title);
    _rewardValue->setText(reward);
    // Without this, a redrawn card would keep the callbacks of earlier draws and one click would
    // take several rewards.
    _takeButton->click.Clear();
    _takeButton->click.Add(*this, std::move(takeCallback));
}

}  // namespace Game
