/*
 * Draws the depth of the shadow casters into a square sheet and gives the matrix and texel size
 * for reading it. Draw compares the view's sceneries with the last ones: a new list is drawn
 * whole, while one seen twice running has its shadows drawn into a second sheet and copied from
 * there until KeptSuits refuses them. lookup and texelSize follow the projection Draw settled on,
 * so they describe the sheet only after it has run.
 */
#include "engine/render/gl/ShadowMap.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

// With 1024 texels in sight the margin is 128 on either side and the sheet 1280 across.
ShadowMap::ShadowMap(int resolution)
    : _resolution(resolution),
      _margin(resolution / 8),
      _side(resolution + 2 * _margin),
      _sheet(_side),
      _program(shaders::kShadowVertex, shaders::kShadowFragment) {}

void ShadowMap::Draw(const View& view, MeshCache& meshes) {
    _projection = view.ShadowProjection(_resolution, _margin);
    std::vector<View::Item> casters = view.shadowCasters();

    if (view.sceneries().empty()) {
        _sheet.Clear();
    } else if (view.sceneries() != _sceneries) {
        // Many a picture is taken only once, and keeping anything of it would be wasted.
        _sceneries = view.sceneries();
        _kept.reset();
        _sheet.Clear();
    } else {
        if (!KeptSuits(view)) KeepScenery(view, meshes);
        // The copied depths fit only the projection they were drawn with, so the remaining casters
        // and lookup must use it too.
        _projection = _kept->projection;
        _sheet.CopyFrom(*_keptSheet);
        std::erase_if(casters, [](const View::Item& item) { return item.styling.isScenery; });
    }
    DrawCasters(casters, meshes);
}

bool ShadowMap::KeptSuits(const View& view) const {
    constexpr float kMostCoarsening = 1.1f;
    return _kept && _kept->sunDirection == view.lighting().sunDirection && view.IsCoveredBy(_kept->projection) &&
           TexelSize(_kept->projection) < kMostCoarsening * texelSize();
}

void ShadowMap::KeepScenery(const View& view, MeshCache& meshes) {
    std::vector<View::Item> casters;
    for (const SceneryRef& scenery : _sceneries) scenery->CollectShadowCasters(_projection, casters);

    if (!_keptSheet) _keptSheet.emplace(_side);
    _keptSheet->Clear();
    DrawCasters(casters, meshes);
    _kept = {_projection, view.lighting().sunDirection};
}

void ShadowMap::DrawCasters(const std::vector<View::Item>& casters, MeshCache& meshes) {
    // The outermost texels stay clear, so that whatever lies beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _side - 2, _side - 2);
    glFrontFace(GL_CW);

    _program.Use();
    _program.Set("projection", _projection);
    _batches.Gather(casters);
    for (const InstanceBatches::Batch& batch : _batches.batches()) {
        SetEnabled(GL_CULL_FACE, !batch.material->doubleSided);
        _batches.Draw(batch, meshes.GetSilhouette(*batch.mesh));
    }
    glDisable(GL_SCISSOR_TEST);
}

Mat4 ShadowMap::lookup() const {
    constexpr float kDepthBias = 0.0003f;
    // Takes -1..1 to 0..1. Depth 0 becomes 0.4997, and that small shift keeps a lit surface from
    // shading itself.
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0.5f - kDepthBias)), Vec3(0.5f)) * _projection;
}

float ShadowMap::TexelSize(const Mat4& projection) const {
    const Mat4 rows = glm::transpose(projection);
    // Clip space is 2 wide, so 2 over a row's length is the extent in metres, and the shorter row
    // gives the coarser axis. A length of 0.02 over 1280 texels makes about 0.08.
    return 2 / (std::min(glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1]))) * static_cast<float>(_side));
}

}  // namespace engine::gl
