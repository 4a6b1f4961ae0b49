#include "engine/render/gl/ShadowMap.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

ShadowMap::ShadowMap(int resolution)
    : _resolution(resolution), _depth(MakeTexture()), _program(shaders::kShadowVertex, shaders::kShadowFragment) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.id(), 0);
}

void ShadowMap::Draw(const View& view, MeshCache& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glViewport(0, 0, _resolution, _resolution);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, so that whatever lies beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _resolution - 2, _resolution - 2);
    glFrontFace(GL_CW);

    _projection = view.ShadowProjection(_resolution);
    _program.Use();
    _program.Set("projection", _projection);
    _casters.Gather(view.shadowCasters());
    for (const InstanceBatches::Batch& batch : _casters.batches()) {
        SetEnabled(GL_CULL_FACE, !batch.material->doubleSided);
        _casters.Draw(batch, meshes.GetSilhouette(*batch.mesh));
    }
    glDisable(GL_SCISSOR_TEST);
}

Mat4 ShadowMap::lookup() const {
    constexpr float kDepthBias = 0.0003f;
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0.5f - kDepthBias)), Vec3(0.5f)) * _projection;
}

float ShadowMap::texelSize() const {
    const Mat4 rows = glm::transpose(_projection);
    return 2 / (std::min(glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1]))) * static_cast<float>(_resolution));
}

}  // namespace engine::gl
