/*
 * Writes the reward at once and lights the earned stars one by one from a routine. Each star is
 * lit in both rows together, and starLit then fires once for the pair. Both rows are emptied
 * first, so that a panel shown again does not keep its old stars.
 */
#include "game/controllers/popups/WinPopUpRewardController.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void WinPopUpRewardController::Show(int reward, int stars) {
    object().SetActive(true);
    StartRoutine(ShowStarsRoutine(stars));
    _rewardText->setText(_rewardString.Get(reward));
}

Routine WinPopUpRewardController::ShowStarsRoutine(int stars) {
    for (const Handle<Image>& star : _topStars) star->setSprite(_stars[0]);
    for (const Handle<Image>& star : _lineStars) star->setSprite(_stars[0]);
    // The delay follows every step, lit or not: with 2 stars, n = 0 and n = 1 light up and n = 2
    // only waits.
    for (int n = 0; n < std::ssize(_topStars); ++n) {
        if (n < stars) LightStar(n);
        co_await RealSeconds(_starShowDelay);
    }
}

void WinPopUpRewardController::LightStar(int n) {
    for (const Handle<Image>& star : {_topStars[n], _lineStars[n]}) {
        star->setSprite(_stars[1]);
        TweenPunchScale(star->object(), {_starPunchScale, _starPunchScale, 1}, _starPunchDuration, 1, 1).InRealTime();
    }
    starLit();
}

}  // namespace Game
