// The win pop-up's first panel: it lights the stars one after another and names the reward.
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct WinPopUpRewardControllerFields {
    std::array<TextureRef, 2> _stars;  // empty, full
    // The same three stars, in two places of the panel.
    std::array<Handle<Image>, 3> _topStars;
    std::array<Handle<Image>, 3> _lineStars;
    LocalizedString _rewardString;
    Handle<Text> _rewardText;
    float _starShowDelay = 0;  // real seconds
    float _starPunchScale = 0;
    float _starPunchDuration = 0;
};

class WinPopUpRewardController : public Component, private WinPopUpRewardControllerFields {
public:
    explicit WinPopUpRewardController(WinPopUpRewardControllerFields fields)
        : WinPopUpRewardControllerFields(std::move(fields)) {}

    Event<> starLit;

    void Show(int reward, int stars);
    void Hide() { object().SetActive(false); }

private:
    Routine ShowStarsRoutine(int stars);
    void LightStar(int n);
};

}  // namespace Game
