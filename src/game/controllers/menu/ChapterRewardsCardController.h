// One of a chapter's rewards: locked, ready to take, or taken.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/managers/ChapterRewardsManager.h"

namespace Game {

struct ChapterRewardsCardControllerFields {
    Handle<SceneObject> _lockIcon;
    Handle<SceneObject> _borders;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _title;
    Handle<Text> _rewardValue;
    Handle<SceneObject> _takenIcon;
    Handle<Button> _takeButton;
    // Opacity of the whole card once its reward is taken; in any other state the card is drawn at
    // 1.
    float _takenCanvasGroupAlpha = 1;
};

class ChapterRewardsCardController : public Component, private ChapterRewardsCardControllerFields {
public:
    explicit ChapterRewardsCardController(ChapterRewardsCardControllerFields fields)
        : ChapterRewardsCardControllerFields(fields) {}

    // Both texts arrive already formatted. `takeCallback` replaces the one from the call before,
    // and can only be reached while the status is Available, since the button is hidden otherwise.
    void Init(ChapterRewardsManager::ChapterRewardStatus rewardStatus, std::string_view title, std::string_view reward,
              std::function<void()> takeCallback);

private:
    // Drops the callback given to Init, so a card that is activated again does nothing on a click
    // until Init has run once more.
    void OnDeactivate() override { _takeButton->click.Clear(); }
};

}  // namespace Game
