#include "engine/render/ModelRenderer.h"

#include "engine/render/AnimationController.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Brings a model nearer without changing its picture, so that what lies against it, like the ground under its feet,
// does not count as hiding it.
Mat4 TowardEye(const Viewpoint& viewpoint) {
    constexpr float kMetres = 0.3f;
    const float shrink = 1 - kMetres / viewpoint.lens.focus;
    return NodePose{.position = viewpoint.position * (1 - shrink), .scale = Vec3(shrink)}.matrix();
}

// In units of the lens's focus: two or three pixels on a phone.
constexpr float kOutlineWidth = 0.002f;

// A part's placement grown about its middle by `margin` on every side, however its node scales it.
Mat4 Grown(const Bounds& bounds, const Mat4& node, float margin) {
    const Vec3 scale(glm::length(Vec3(node[0])), glm::length(Vec3(node[1])), glm::length(Vec3(node[2])));
    const Vec3 size = glm::max(bounds.size() * scale, Vec3(margin));
    const Vec3 center = bounds.center();
    return node * NodePose{.position = center, .scale = (size + 2 * margin) / size}.matrix() *
           NodePose{.position = -center}.matrix();
}

}  // namespace

void ModelRenderer::AddTo(View& view) const {
    AddTo(view, object().localToWorld());
}

void ModelRenderer::AddTo(View& view, const Mat4& transform) const {
    const Pose pose = _animation ? _animation->pose() : _model->restPose;
    view.Add(*_model, pose, materials(), transform, {.tint = _tint});
    if (!_silhouette) return;

    const auto& [fill, outline] = *_silhouette;
    const float margin = kOutlineWidth * view.viewpoint().lens.focus;
    const std::vector<Mat4> nodes = _model->PlaceNodes(pose, TowardEye(view.viewpoint()) * transform);
    for (const Model::Part& part : _model->parts) {
        const Mat4& node = nodes[part.node];
        view.Add(*part.mesh, fill, node);
        view.Add(*part.mesh, outline, Grown(part.mesh->bounds(), node, margin));
    }
}

void ModelRenderer::ShowWhenHidden(Color fill, Color outline) {
    const auto hidden = [](Color color, Shading shading) {
        return Material{.color = color, .shading = shading, .translucent = true, .castsShadow = false};
    };
    _silhouette = {hidden(fill, Shading::Hidden), hidden(outline, Shading::HiddenOutline)};
    for (int slot = 0; slot < materialCount(); ++slot) OwnMaterial(slot).sought = true;
}

Material& ModelRenderer::OwnMaterial(int slot) {
    if (_materials.empty()) _materials = _model->materials;
    return _materials.at(static_cast<std::size_t>(slot));
}

}  // namespace engine
