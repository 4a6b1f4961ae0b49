/*
 * Keeps a chosen chapter and level, redraws the screen from them and hands the level on when play
 * is pressed. Activation loads the saved place and wires the buttons; an arrow press then changes
 * an id, refreshes the widgets that depend on it and saves the place. The steps check no bounds
 * themselves: the refresh disables arrows that would lead too far, and that keeps the ids in
 * range.
 */
#include "game/controllers/menu/LevelSelectorController.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/managers/ChapterRewardsManager.h"

namespace Game {

void LevelSelectorController::OnActivate() {
    const auto levelCount = _gameSettings->levels.size();
    _levelId = Preferences::current().GetInt(SavedKeys::kLastLevel);
    _chapterId = Campaign::SavedChapter(levelCount);
    _maxLevelId = static_cast<int>(levelCount) - 1;
    _maxChapterId = Campaign::LastChapterOf(levelCount);
    UpdateAll();

    // The reference makes the button raise this very event, not a copy, so listeners added later
    // are reached too.
    _backButton->click.Add(*this, std::ref(backButtonClick));
    _chaptersPreviousButton->click.Add(*this, [this] { MoveChapter(-1); });
    _chaptersNextButton->click.Add(*this, [this] { MoveChapter(1); });
    _levelsPreviousButton->click.Add(*this, [this] { MoveLevel(-1); });
    _levelsNextButton->click.Add(*this, [this] { MoveLevel(1); });
    _playButton->click.Add(*this, [this] { playButtonClick(_levelId); });
}

void LevelSelectorController::OnDeactivate() {
    // Pairs with the Add calls in OnActivate. Without it, each reopening would add a handler and
    // one press would move several steps.
    for (const auto& button : {_backButton, _chaptersPreviousButton, _chaptersNextButton, _levelsPreviousButton,
                               _levelsNextButton, _playButton})
        button->click.Clear();
}

void LevelSelectorController::MoveChapter(int step) {
    _chapterId += step;
    // Must come before saving, because the refresh may move _levelId into the new chapter.
    UpdateAll();
    UpdatePlayerPrefs();
}

void LevelSelectorController::MoveLevel(int step) {
    _levelId += step;
    UpdateLevels();
    UpdatePlayButton();
    UpdatePlayerPrefs();
    UpdateStars();
}

bool LevelSelectorController::LeadsOn(int levelId) const {
    return _unlockLevels || ChapterRewardsManager::instance->GetLevelResult(levelId) > 0;
}

void LevelSelectorController::UpdateAll() {
    // Goes first, since it clamps _levelId, which the level, play button and star updates then
    // read.
    UpdateChapters();
    UpdateLevels();
    UpdatePlayButton();
    UpdateStars();
    UpdateProgress();
    UpdateRewardsButton();
}

void LevelSelectorController::UpdateChapters() {
    _chaptersPreviousButton->setInteractable(_chapterId > 0);
    _chaptersNextButton->setInteractable(_chapterId < _maxChapterId && LeadsOn(Campaign::LastLevelOf(_chapterId)));
    _chaptersText->setText(_chaptersLocalizedString.Get(_chapterId + 1));
    // If chapter 1 held levels 10 to 19, stepping there from level 7 would select 10, and stepping
    // back would select 9.
    _levelId = std::clamp(_levelId, Campaign::FirstLevelOf(_chapterId), Campaign::LastLevelOf(_chapterId));
}

void LevelSelectorController::UpdateLevels() {
    const int place = _levelId - Campaign::FirstLevelOf(_chapterId) + 1;
    _levelsPreviousButton->setInteractable(place > 1);
    _levelsNextButton->setInteractable(place < Campaign::kLevelsInChapter && LeadsOn(_levelId));
    _levelsText->setText(_levelsLocalizedString.Get(_levelId + 1));
    // Tens are tested before fives because 10 divides by both: place 10 takes icon 2, place 5 icon
    // 1 and place 7 icon 0.
    _levelIcon->setSprite(_levelIcons[place % 10 == 0 ? 2 : place % 5 == 0 ? 1 : 0]);

    // A chapter may run past the last level there is. Such a level borrows the last one's picture,
    // and UpdatePlayButton keeps it from being played.
    const int pictured = std::min(_levelId, _maxLevelId);
    // The exchange stores the new id and returns the old one, so the picture is drawn only when it
    // changes.
    if (std::exchange(_picturedLevelId, pictured) != pictured) _levelPicture->setTexture(_drawLevel(pictured));
}

void LevelSelectorController::UpdatePlayButton() {
    _playButton->setInteractable(_levelId <= _maxLevelId);
}

void LevelSelectorController::UpdateStars() {
    const int result = ChapterRewardsManager::instance->GetLevelResult(_levelId);
    // A result of 2 lights stars 0 and 1.
    for (int star = 0; star < std::ssize(_stars); ++star) _stars[star]->setEnabled(star < result);
}

void LevelSelectorController::UpdateProgress() {
    const auto progress = ChapterRewardsManager::instance->GetChapterProgress(_chapterId);
    _progressFiller->setFillAmount(progress.fraction);
    _progressValue->setText(progress.text);
}

void LevelSelectorController::UpdateRewardsButton() {
    const int count = ChapterRewardsManager::instance->GetAvailableRewardsCount(_chapterId);
    _rewardsInfo->SetActive(count > 0);
    _rewardsCount->SetNumber(count);
}

void LevelSelectorController::UpdatePlayerPrefs() const {
    Preferences::current().SetInt(SavedKeys::kLastLevel, _levelId);
    Preferences::current().SetInt(SavedKeys::kLastChapter, _chapterId);
}

}  // namespace Game
