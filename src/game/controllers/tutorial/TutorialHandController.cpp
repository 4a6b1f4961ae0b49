#include "game/controllers/tutorial/TutorialHandController.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/utils/RectExtensions.h"
#include "game/utils/Sighting.h"

namespace Game {
namespace {

// A widget stands on the screen already; anything else is seen through the camera.
Vec2 ScreenPointOf(const SceneObject& target, bool widget) {
    return widget ? target.position() : Camera::main()->WorldToScreenPoint(target.position());
}

}  // namespace

// Points at once, or the hand would be drawn for a frame where it last was.
void TutorialHandController::SetTarget(Handle<SceneObject> target, HandLesson lesson) {
    _target = target;
    _lesson = lesson;
    _targetIsWidget = target && target->Get<UiRect>();
    _targetBuilding = target ? target->Get<BuildingController>() : nullptr;
    PointAtTarget();
}

void TutorialHandController::OnWake() {
    _startedPosition = _handRoot->anchoredPosition();
}

void TutorialHandController::OnActivate() {
    _handRoot->setAnchoredPosition(_startedPosition);
    _tweener = TweenAnchoredMove(*_handRoot, _startedPosition + Vec2(0, _amplitude), _duration)
                   .SetEase(Ease::InOutSine)
                   .LoopForever(LoopKind::Yoyo);
    PointAtTarget();
}

void TutorialHandController::PointAtTarget() {
    if (!_target) return;
    const Vec2 point = ScreenPointOf(*_target, _targetIsWidget);
    const Sighting sighting(point);
    _onTarget = sighting.onScreen;
    if (sighting.onScreen) {
        object().setPosition(Vec3(point, 0));
    } else {
        const Rect border = object().parent()->Get<UiRect>()->rect();
        uiRect().setAnchoredPosition(RectExtensions::IntersectionByAngleFromCenter(border, sighting.angle));
    }
    object().setRotation(Roll(sighting.angle));
}

}  // namespace Game
