/*
 * Shows one chapter at a time, drawn from what ChapterRewardsManager reports. Activation works out
 * the last chapter and opens the saved one; the arrow buttons then step by one through
 * ShowChapter, which stores the id before the three updates that read it. A click on a card goes
 * through OnTakeReward to the manager, after which the cards are drawn again with their new
 * statuses.
 */
#include "game/controllers/menu/ChapterRewardsController.h"

#include "game/managers/ChapterRewardsManager.h"

namespace Game {

void ChapterRewardsController::OnActivate() {
    // Has to be set before ShowChapter, which compares the chapter with it to enable or disable
    // the next button.
    _maxChapterId = Campaign::LastChapterOf(_gameSettings->levels.size());
    ShowChapter(Campaign::SavedChapter(_gameSettings->levels.size()));

    _closeButton->click.Add(*this, std::ref(closeButtonClick));
    _previousChapterButton->click.Add(*this, [this] { ShowChapter(_chapterId - 1); });
    _nextChapterButton->click.Add(*this, [this] { ShowChapter(_chapterId + 1); });
}

void ChapterRewardsController::OnDeactivate() {
    for (const auto& button : {_closeButton, _previousChapterButton, _nextChapterButton}) button->click.Clear();
}

void ChapterRewardsController::ShowChapter(int chapterId) {
    _chapterId = chapterId;
    UpdateChapters();
    UpdateCards();
    UpdateProgress();
}

void ChapterRewardsController::OnTakeReward(int rewardId) {
    ChapterRewardsManager::instance->TakeReward(_chapterId, rewardId);
    UpdateCards();
}

void ChapterRewardsController::UpdateChapters() {
    // These two conditions are what keeps the arrow buttons within 0 and _maxChapterId, as
    // ShowChapter checks nothing itself.
    _previousChapterButton->setInteractable(_chapterId > 0);
    _nextChapterButton->setInteractable(_chapterId < _maxChapterId);
    // Ids count from 0 and the caption from 1, so chapter 0 is shown as 1.
    _chapterText->setText(_chapterLocalizedString.Get(_chapterId + 1));
}

void ChapterRewardsController::UpdateCards() {
    const auto& manager = *ChapterRewardsManager::instance;
    const auto statuses = manager.GetChapterRewardsStatuses(_chapterId);
    for (int rewardId = 0; rewardId < Campaign::kRewardsInChapter; ++rewardId) {
        const auto& reward = manager.chapterRewardsSettings().rewards.at(rewardId);
        // The id is captured by value, so each card keeps its own after the loop has moved on.
        _cards[rewardId]->Init(statuses[rewardId], fmt::format("{}/{}", reward.stars, Campaign::kStarsInChapter),
                               fmt::format("x{}", reward.value), [this, rewardId] { OnTakeReward(rewardId); });
    }
}

void ChapterRewardsController::UpdateProgress() {
    const int stars = ChapterRewardsManager::instance->GetChapterStars(_chapterId);
    // The cast keeps this from being an integer division, which would leave the bar empty until
    // every star was won.
    _progressFiller->setFillAmount(static_cast<float>(stars) / Campaign::kStarsInChapter);
    for (int point = 0; point < std::ssize(_progressPoints); ++point) {
        // Point 0 needs no stars and is lit from the start. With 12 stars, points 0 and 1 are lit,
        // and point 2 waits for 20.
        const bool reached = stars >= point * kStarsBetweenProgressPoints;
        _progressPoints[point]->setColor(reached ? _progressPointsActiveColor : _progressPointsNotActiveColor);
    }
}

}  // namespace Game
