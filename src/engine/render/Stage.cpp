/*
 * Hands a live texture a function that composes a fresh view of the model each time it is drawn.
 */
#include "engine/render/Stage.h"

#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Stage::Stage(ModelRef model, const Viewpoint& viewpoint, int width, int height) : ModelRenderer(std::move(model)) {
    // The texture may outlive the stage, so the function holds a handle and leaves the view empty
    // once that is gone.
    const auto compose = [stage = Handle<Stage>(this), viewpoint](float aspect) {
        View view(viewpoint, aspect, {.background = {0, 0, 0, 0}});
        if (stage) stage->ModelRenderer::AddTo(view, glm::mat4_cast(stage->object().localRotation()));
        return view;
    };
    _texture = Texture::Drawn({.width = width, .height = height, .compose = compose, .live = true});
}

}  // namespace engine
