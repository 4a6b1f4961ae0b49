// The screen on which a chapter's nine rewards are taken. Any chapter can be looked at, reached or not.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/controllers/menu/ChapterRewardsCardController.h"
#include "game/data/Campaign.h"
#include "game/settings/GameSettings.h"

namespace Game {

// The scene parts of the screen and the settings from which the number of chapters is worked out.
struct ChapterRewardsControllerFields {
    const GameSettings* _gameSettings = nullptr;
    Handle<Button> _closeButton;
    Handle<Button> _previousChapterButton;
    Handle<Button> _nextChapterButton;
    Handle<Text> _chapterText;
    LocalizedString _chapterLocalizedString;

    Handle<Image> _progressFiller;
    // Marks along the bar at 0, 10 and 20 stars, in that order.
    std::array<Handle<Image>, 3> _progressPoints;
    Color _progressPointsActiveColor;
    Color _progressPointsNotActiveColor;
    // Indexed by reward id, the same id that picks the status and the settings of a reward.
    std::array<Handle<ChapterRewardsCardController>, Campaign::kRewardsInChapter> _cards;
};

class ChapterRewardsController : public Component, private ChapterRewardsControllerFields {
public:
    static constexpr int kStarsBetweenProgressPoints = 10;

    explicit ChapterRewardsController(ChapterRewardsControllerFields fields)
        : ChapterRewardsControllerFields(std::move(fields)) {}

    Event<> closeButtonClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    // Expects an id from 0 to _maxChapterId and redraws the whole screen for it.
    void ShowChapter(int chapterId);
    // Takes the reward from the chapter on show, so a card needs to pass nothing but its own
    // reward id.
    void OnTakeReward(int rewardId);
    void UpdateChapters();
    void UpdateCards();
    void UpdateProgress();

    int _chapterId = 0;
    // Id of the last chapter, not their number; worked out again from the count of levels on each
    // activation.
    int _maxChapterId = 0;
};

}  // namespace Game
