// The way into the endless mode, with the best time survived and the rewards that it has reached.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/controllers/menu/EndlessModeRewardItemController.h"
#include "game/settings/EndlessModeSettings.h"

namespace Game {

struct EndlessModeRewardsControllerFields {
    Handle<Button> _backButton;
    std::vector<Handle<EndlessModeRewardItemController>> _rewardItems;
    Handle<Button> _playButton;
    Handle<Image> _filler;
    Handle<Text> _bestResultText;
    LocalizedString _bestResultLocalizedString;  // takes minutes and seconds
    const EndlessModeSettings* _endlessModeSettings = nullptr;
};

class EndlessModeRewardsController : public Component, private EndlessModeRewardsControllerFields {
public:
    explicit EndlessModeRewardsController(EndlessModeRewardsControllerFields fields)
        : EndlessModeRewardsControllerFields(std::move(fields)) {}

    Event<> backButtonClick;
    Event<> playButtonClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game
