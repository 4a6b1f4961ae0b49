/*
 * Turns changes of a component's own switch and of its object's activity into wake, activate and
 * deactivate calls, and ties routines to that activity. FollowActivity compares the wanted state
 * with the last one announced, so calling it again without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before it is attached a component has no object; Attach calls FollowActivity later.
    if (_object) FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->activeInScene()) return {};
    const unsigned stopsBefore = _routineStops;
    const RoutineHandle started = StartTask(std::move(routine));
    // Its first steps ran before it could be listed, and may have stopped all routines or deactivated the object.
    if (_routineStops != stopsBefore) started.Stop();
    std::erase_if(_routines, [](const RoutineHandle& old) { return !old.running(); });
    return _routines.emplace_back(started);
}

void Component::StopAllRoutines() {
    ++_routineStops;
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

RoutineHandle Component::StartTask(Routine routine) {
    return Routines::current().Start(*this, std::move(routine));
}

void Component::FollowActivity() {
    // This asks about the object only: switching off just the component leaves its routines
    // running.
    if (!_object->activeInScene()) {
        StopAllRoutines();
    } else if (!_awake) {
        _awake = true;
        Guarded([this] { OnWake(); });
    }
    if (_activated == activeAndEnabled()) return;
    // Flipped before the callback, so that a nested call from within it sees the new state and
    // does not announce it twice.
    _activated = !_activated;
    if (_activated && !_started) Scene::current()._starting.emplace_back(this);
    Guarded([this] { _activated ? OnActivate() : OnDeactivate(); });
}

}  // namespace engine
