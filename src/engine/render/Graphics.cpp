/*
 * Steps the active animations and composes the main camera's picture from the registry that
 * components enter and leave. The view takes its pose from the last active camera and its light
 * from the last active daylight, then each drawable that the sight admits adds itself. Debug lines
 * come last, whatever the sight.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Clock.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// With both fields set, an object must pass both tests; with neither, everything shows.
bool Shows(const Sight& sight, const SceneObject& object) {
    return (!sight.leftOut || !object.IsWithin(*sight.leftOut)) && (!sight.only || object.IsWithin(*sight.only));
}

}  // namespace

void Graphics::Animate(float seconds) {
    // A copy, because a marker's listener may activate or deactivate anything.
    _animating = animations.members();
    for (const Handle<AnimationController>& animation : _animating) {
        // An earlier animation's listener may have ended this one, so its handle is tested just
        // before use. Animations that join meanwhile wait for the next call.
        if (animation) animation->Advance(seconds);
    }
}

View Graphics::ComposeMainView(const Sight& sight) const {
    const Handle<Camera> camera = Camera::main();
    if (!camera) return {Viewpoint{}, 1, Lighting{.background = {0, 0, 0, 1}}};

    const Lighting lighting = daylights.members().empty() ? Lighting{} : daylights.members().back()->lighting();
    View view(camera->viewpoint(), camera->aspect(), lighting, static_cast<float>(Clock::current().time()));
    for (const Handle<Drawable>& drawable : drawables.members()) {
        if (Shows(sight, drawable->object())) drawable->AddTo(view);
    }
    DebugDraw::current().AddTo(view);
    return view;
}

}  // namespace engine
