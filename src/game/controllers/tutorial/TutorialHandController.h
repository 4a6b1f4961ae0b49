// A bobbing hand that points from the middle of the screen at a building or a widget. For a target beyond the screen it
// waits at the border of its parent.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/Prelude.h"

namespace Game {

class BuildingController;

// What the hand teaches at a building: pressing the offer that the building shows, or only walking to it.
enum class HandLesson { Offer, Place };

struct TutorialHandControllerFields {
    Handle<UiRect> _handRoot{};  // the part that bobs
    float _amplitude = 0;
    float _duration = 0;  // of one way
};

class TutorialHandController : public Widget, private TutorialHandControllerFields {
public:
    explicit TutorialHandController(TutorialHandControllerFields fields) : TutorialHandControllerFields(fields) {}

    Handle<SceneObject> target() const { return _target; }
    // Its target's, when that is a building.
    Handle<BuildingController> targetBuilding() const { return _targetBuilding; }
    HandLesson lesson() const { return _lesson; }
    // Whether its target was on the screen, so that it stands on it, when it last pointed.
    bool onTarget() const { return _onTarget; }
    void SetTarget(Handle<SceneObject> target, HandLesson lesson = HandLesson::Offer);

private:
    void OnWake() override;
    void OnActivate() override;
    void OnFrame() override { PointAtTarget(); }
    void OnDeactivate() override { _tweener.Complete(); }

    void PointAtTarget();

    Tween _tweener;
    Handle<SceneObject> _target;
    // Looked up once for each target: what a target is made of does not change.
    bool _targetIsWidget = false;
    Handle<BuildingController> _targetBuilding;
    HandLesson _lesson = HandLesson::Offer;
    Vec2 _startedPosition{};
    bool _onTarget = false;
};

}  // namespace Game
