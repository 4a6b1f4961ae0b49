// The pop-up with the five days of the reward streak. Today's reward can be doubled once by watching an advertisement,
// before or after it is taken.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controllers/menu/DailyRewardsCardController.h"
#include "game/settings/DailyRewardsSettings.h"

struct DailyRewardsControllerFields {
    engine::Handle<engine::Button> _closeButton;
    const Game::DailyRewardsSettings* _dailyRewardsSettings = nullptr;
    std::vector<engine::Handle<Game::DailyRewardsCardController>> _dailyRewardsCardControllers;
    std::array<engine::Color, 2> _colors;  // of any other day, and of today
    engine::Handle<engine::Button> _doubleButton;
    engine::Handle<engine::Image> _doubleImage;
    engine::Handle<engine::Image> _diamondsImage;
    engine::LocalizedString coinsLocalizedString;
    engine::LocalizedString diamondsLocalizedString;
};

class DailyRewardsController : public engine::Component, private DailyRewardsControllerFields {
public:
    explicit DailyRewardsController(DailyRewardsControllerFields fields)
        : DailyRewardsControllerFields(std::move(fields)) {}

    engine::Event<> closeButtonClick;

    // Opens the pop-up with day `rewardId` as today.
    void Show(int rewardId);

private:
    static constexpr std::string_view _placement = "DailyRewardsDouble";

    void OnActivate() override { _closeButton->click.Add(*this, std::ref(closeButtonClick)); }
    void OnDeactivate() override { _closeButton->click.Clear(); }

    engine::Routine OpenOnceLocalized();
    void DrawCard(int rewardId, int multiplier);
    void OnDoubleButtonClick();
    void OnDouble();
    void OnTake();  // NOLINT(bugprone-virtual-near-miss): not a misspelt OnWake

    int _activeRewardId = 0;
    bool _isDouble = false;
    bool _isTake = false;
};
