// The scene's depth as the sun sees it.
#pragma once

#include "engine/render/gl/InstanceBatches.h"

namespace engine::gl {

class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    void Draw(const View& view, MeshCache& meshes);

    GLuint texture() const { return _depth.id(); }
    // World space to the map's texture coordinates and depth.
    Mat4 lookup() const;
    // In metres.
    float texelSize() const;

private:
    int _resolution;
    Texture _depth;
    Framebuffer _framebuffer;
    Program _program;
    InstanceBatches _casters;
    Mat4 _projection{1};
};

}  // namespace engine::gl
