// Ends an endless run: it offers the revive, shows the time survived, and hands that time's reward to the roulette.
#pragma once

#include "game/controllers/popups/ReviveOfferController.h"

namespace Game {

class WinPopUpRouletteController;
struct EndlessModeSettings;

struct SurvivedPopUpControllerFields {
    const EndlessModeSettings* _endlessModeSettings = nullptr;
    Handle<Button> _skipButton;
    LocalizedString _timeLocalizedString;
    Handle<Text> _time;
    LocalizedString _rewardLocalizedString;
    Handle<Text> _reward;
    Handle<WinPopUpRouletteController> _winPopUpRouletteController;
    float _showRewardTime = 0;  // real seconds
};

class SurvivedPopUpController : public ReviveOfferController, private SurvivedPopUpControllerFields {
public:
    SurvivedPopUpController(ReviveOfferFields offer, SurvivedPopUpControllerFields fields)
        : ReviveOfferController(std::move(offer)), SurvivedPopUpControllerFields(std::move(fields)) {}

    void Show(float time);

private:
    int RewardFor(float time) const;
    void EndRun(int reward);
    Routine ShowReward(int reward);
};

}  // namespace Game
