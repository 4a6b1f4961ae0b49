#include "engine/render/ModelRenderer.h"

#include "engine/render/AnimationController.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Brings a model nearer without changing its picture, so that neither its own limbs nor its neighbours count as hiding
// it.
Mat4 TowardEye(const Viewpoint& viewpoint) {
    constexpr float kMetres = 2;
    const float shrink = 1 - kMetres / viewpoint.lens.focus;
    return NodePose{.position = viewpoint.position * (1 - shrink), .scale = Vec3(shrink)}.matrix();
}

}  // namespace

void ModelRenderer::AddTo(View& view) const {
    AddTo(view, object().localToWorld());
}

void ModelRenderer::AddTo(View& view, const Mat4& transform) const {
    const Pose pose = _animation ? _animation->pose() : _model->restPose;
    view.Add(*_model, pose, materials(), transform, {.tint = _tint});
    if (_hiddenMaterials.empty()) return;
    view.Add(*_model, pose, _hiddenMaterials, TowardEye(view.viewpoint()) * transform);
}

void ModelRenderer::ShowWhenHidden(Color color) {
    _hiddenMaterials.assign(_model->materials.size(),
                            {.color = color, .shading = Shading::Hidden, .translucent = true, .castsShadow = false});
}

Material& ModelRenderer::OwnMaterial(int slot) {
    if (_materials.empty()) _materials = _model->materials;
    return _materials.at(static_cast<std::size_t>(slot));
}

}  // namespace engine
