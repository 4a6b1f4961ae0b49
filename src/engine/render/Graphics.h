// Knows which cameras, lights, drawables and animations are active, steps the animations, and composes the main
// camera's view. It needs no graphics context; the Renderer draws what it composes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Handle.h"

namespace engine {

class AnimationController;
class Camera;
class Daylight;
class Drawable;
class SceneObject;
class View;

// Which of the scene's drawables a view shows: all but those beneath `leftOut`, or only those beneath `only`.
struct Sight {
    const SceneObject* leftOut = nullptr;
    const SceneObject* only = nullptr;
};

// The active components of one kind, in the order in which they became so.
template <class T>
class ActiveSet {
public:
    void Add(T& member) { _members.emplace_back(&member); }
    void Remove(T& member) { std::erase(_members, Handle<T>(&member)); }

    const std::vector<Handle<T>>& members() const { return _members; }

private:
    std::vector<Handle<T>> _members;
};

class Graphics : public Facility<Graphics> {
public:
    ActiveSet<Camera> cameras;
    ActiveSet<Daylight> daylights;
    ActiveSet<Drawable> drawables;
    ActiveSet<AnimationController> animations;

    void Animate(float seconds);

    // Empty in a scene without a camera.
    View ComposeMainView(const Sight& sight = {}) const;

    std::uint32_t NextParticleSeed() { return ++_particleSeed; }

private:
    std::vector<Handle<AnimationController>> _animating;
    std::uint32_t _particleSeed = 0;
};

}  // namespace engine
