// The reward roulette. An arrow swings over sectors of multipliers until the player stops it. The player then takes the
// multiplied reward for an advertisement, or skips for the plain one; either pays coins and leaves the level.
#pragma once

#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct GameSettings;

struct WinPopUpRouletteControllerFields {
    const GameSettings* _gameSettings = nullptr;
    float _arrowSpeed = 0;           // radians of the swing's phase in a real second
    std::vector<int> _sectorValues;  // from the right end of the arc to the left
    Handle<UiRect> _arrow;
    Handle<Button> _stopButton;
    Handle<Image> _stopButtonImage;
    float _stopButtonHighlightDuration = 0;
    Handle<Button> _takeButton;
    LocalizedString _takeString;
    Handle<Text> _takeText;
    Handle<Button> _skipButton;
    LocalizedString _skipString;
    Handle<Text> _skipText;
};

class WinPopUpRouletteController : public Component, private WinPopUpRouletteControllerFields {
public:
    explicit WinPopUpRouletteController(WinPopUpRouletteControllerFields fields)
        : WinPopUpRouletteControllerFields(std::move(fields)) {}

    void Show(int reward);
    void Hide() { object().SetActive(false); }
    // The multiplier under the arrow.
    int GetSectorValue() const;

private:
    static constexpr std::string_view _placement = "WinPopUpTake";
    static constexpr float _minArrowAngle = -90;
    static constexpr float _maxArrowAngle = 90;

    void OnActivate() override;
    void OnDeactivate() override;

    Routine ArrowRotateRoutine();
    void OnStopButtonClick();
    void OnSkipButtonClick();
    void OnTakeButtonClick();
    void UpdateSkipButtonText() { _skipText->setText(_skipString.Get(prize())); }
    int prize() const { return WrappingMultiply(_coefficient, _reward); }
    // Returns the new balance.
    int PayPrize();

    RoutineHandle _arrowRotationCoroutine;
    int _coefficient = 1;
    int _reward = 0;
    float _angle = 0;
    Tween _stopButtonHighlightTweener;
    int _maxLevelId = 0;
    bool _paid = false;
};

}  // namespace Game
