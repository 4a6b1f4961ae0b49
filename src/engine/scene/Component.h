// A piece of behaviour on a scene object. The engine calls it through its life; an exception ends that call only.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    // Not available in a constructor: use `OnAttach`.
    SceneObject& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool activeAndEnabled() const { return _enabled && _object->activeInScene(); }

    // Runs the routine at once up to its first wait. It dies when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    // Like a routine, but it lasts as long as the component, active or not.
    RoutineHandle StartTask(Routine routine);

protected:
    // When it is added to its object, active or not.
    virtual void OnAttach() {}
    // Once, just before the first activation; parents before children.
    virtual void OnWake() {}
    virtual void OnActivate() {}
    // Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    // Every frame while active. A component that does not override it is not asked again.
    virtual void OnFrame() { _wantsFrames = false; }
    virtual void OnDeactivate() {}
    // At the end of the frame in which the object was destroyed, if the component ever woke.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    // When the application goes to the background, and when it returns.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    void FollowActivity();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    unsigned _routineStops = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _activated = false;
    bool _started = false;
    bool _wantsFrames = true;
};

}  // namespace engine
