#include "engine/render/ModelRenderer.h"

#include "engine/render/AnimationController.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ModelRenderer::AddTo(View& view) const {
    AddTo(view, object().localToWorld());
}

void ModelRenderer::AddTo(View& view, const Mat4& transform) const {
    if (_animation) {
        view.Add(*_model, _animation->pose(), materials(), transform, {.tint = _tint});
    } else {
        view.Add(*_model, _model->restPose, materials(), transform, {.tint = _tint});
    }
}

Material& ModelRenderer::OwnMaterial(int slot) {
    if (_materials.empty()) _materials = _model->materials;
    return _materials.at(static_cast<std::size_t>(slot));
}

}  // namespace engine
