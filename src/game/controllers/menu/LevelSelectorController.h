// The campaign screen: one chapter and one of its levels at a time. A level can be reached once the one before it has
// been won, and a chapter once the last level of the one before it has.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/Campaign.h"
#include "game/settings/GameSettings.h"

namespace Game {

struct LevelSelectorControllerFields {
    Handle<Button> _backButton;
    const GameSettings* _gameSettings = nullptr;

    Handle<Image> _progressFiller;
    Handle<Text> _progressValue;
    Handle<Button> _rewardsButton;  // its click is bound in the scene
    Handle<SceneObject> _rewardsInfo;
    Handle<Text> _rewardsCount;

    Handle<Button> _chaptersPreviousButton;
    Handle<Button> _chaptersNextButton;
    LocalizedString _chaptersLocalizedString;
    Handle<Text> _chaptersText;

    Handle<Button> _levelsPreviousButton;
    Handle<Button> _levelsNextButton;
    LocalizedString _levelsLocalizedString;
    Handle<Text> _levelsText;

    std::array<Handle<Image>, Campaign::kStarsInLevel> _stars;
    Handle<Button> _playButton;
    Handle<Image> _levelIcon;
    std::array<TextureRef, 3> _levelIcons;  // for an ordinary level, a chapter's fifth and its tenth
    Handle<RawImage> _levelPicture;
    std::function<TextureRef(int levelId)> _drawLevel;
    bool _unlockLevels = false;  // a designer's switch: everything can be reached, won or not
};

class LevelSelectorController : public Component, private LevelSelectorControllerFields {
public:
    explicit LevelSelectorController(LevelSelectorControllerFields fields)
        : LevelSelectorControllerFields(std::move(fields)) {}

    Event<> backButtonClick;
    // With the level's id.
    Event<int> playButtonClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void MoveChapter(int step);
    void MoveLevel(int step);
    bool LeadsOn(int levelId) const;

    void UpdateAll();
    void UpdateChapters();
    void UpdateLevels();
    void UpdatePlayButton();
    void UpdateStars();
    void UpdateProgress();
    void UpdateRewardsButton();
    void UpdatePlayerPrefs() const;

    int _levelId = 0;
    int _chapterId = 0;
    int _maxLevelId = 0;
    int _maxChapterId = 0;
    int _picturedLevelId = -1;
};

}  // namespace Game
