// The pop-up with the five days of the reward streak. Today's reward can be doubled once by watching an advertisement,
// before or after it is taken.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "game/controllers/menu/DailyRewardsCardController.h"
#include "game/settings/DailyRewardsSettings.h"

namespace Game {

struct DailyRewardsControllerFields {
    Handle<Button> _closeButton;
    const DailyRewardsSettings* _dailyRewardsSettings = nullptr;
    std::vector<Handle<DailyRewardsCardController>> _dailyRewardsCardControllers;
    std::array<Color, 2> _colors;  // of any other day, and of today
    Handle<Button> _doubleButton;
    Handle<Image> _doubleImage;
    Handle<Image> _diamondsImage;
    LocalizedString coinsLocalizedString;
    LocalizedString diamondsLocalizedString;
};

class DailyRewardsController : public Component, private DailyRewardsControllerFields {
public:
    explicit DailyRewardsController(DailyRewardsControllerFields fields)
        : DailyRewardsControllerFields(std::move(fields)) {}

    Event<> closeButtonClick;

    // Opens the pop-up with day `rewardId` as today.
    void Show(int rewardId);

private:
    static constexpr std::string_view _placement = "DailyRewardsDouble";

    void OnActivate() override { _closeButton->click.Add(*this, std::ref(closeButtonClick)); }
    void OnDeactivate() override { _closeButton->click.Clear(); }

    Routine OpenOnceLocalized();
    void DrawCard(int rewardId, int multiplier);
    void OnDoubleButtonClick();
    void OnDouble();
    void OnTake();

    int _activeRewardId = 0;
    bool _isDouble = false;
    bool _isTake = false;
};

}  // namespace Game
