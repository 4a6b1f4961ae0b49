// Ends a won campaign level: first the stars and the reward, then the roulette.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

class WinPopUpRewardController;
class WinPopUpRouletteController;

struct WinPopUpControllerFields {
    Handle<WinPopUpRewardController> _winPopUpRewardController;
    Handle<WinPopUpRouletteController> _winPopUpRouletteController;
    float _showRewardTime = 0;  // real seconds
};

class WinPopUpController : public Component, private WinPopUpControllerFields {
public:
    explicit WinPopUpController(const WinPopUpControllerFields& fields) : WinPopUpControllerFields(fields) {}

    void Show(int reward, int stars);
    void Hide() { object().SetActive(false); }

private:
    Routine ShowReward(int reward);
};

}  // namespace Game
