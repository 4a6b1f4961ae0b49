// A square depth texture that shadow casters are drawn into.
#pragma once

#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

class DepthSheet {
public:
    explicit DepthSheet(int side);

    // Each of these leaves the sheet bound, to be drawn into.
    void Clear() const;
    void CopyFrom(const DepthSheet& other) const;

    GLuint texture() const { return _depth.id(); }

private:
    void Bind() const { Surface{_framebuffer.id(), _side, _side}.Bind(); }

    int _side;
    Texture _depth;
    Framebuffer _framebuffer;
};

}  // namespace engine::gl
