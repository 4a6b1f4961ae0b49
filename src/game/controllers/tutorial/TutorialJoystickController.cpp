/*
 * Keeps the knob's laid-out position on wake and puts the knob back there at each activation, so
 * that every showing swings from the same point.
 */
#include "game/controllers/tutorial/TutorialJoystickController.h"

#include "engine/ui/UiTweens.h"

namespace Game {
namespace {

// Three quarters of a turn; the yoyo loop then leads the knob back.
constexpr float kSwingDegrees = -270;

}  // namespace

void TutorialJoystickController::OnWake() {
    _startPosition = _knobRoot->anchoredPosition();
}

void TutorialJoystickController::OnActivate() {
    _knobRoot->setAnchoredPosition(_startPosition);
    _tweener =
        TweenCircle(*_knobRoot, Vec2(0), kSwingDegrees, _duration).SetEase(Ease::InOutQuad).LoopForever(LoopKind::Yoyo);
}

}  // namespace Game
