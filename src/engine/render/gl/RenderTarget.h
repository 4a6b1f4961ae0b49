// A texture that can be drawn into, with depth and stencil buffers and, if asked for, smoothed edges.
#pragma once

#include <optional>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

// A framebuffer and its size. Framebuffer 0 is the window.
struct Surface {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;

    void Bind() const;
    // Stretches the picture if the sizes differ.
    void CopyTo(const Surface& other) const;
};

class RenderTarget {
public:
    RenderTarget(int width, int height, bool smoothed);

    Surface surface() const { return {_drawing.id(), _width, _height}; }

    // Finishes the picture, and tells where it can be read.
    Surface Resolve() const;
    GLuint texture() const { return _color.id(); }
    Texture TakeTexture() && { return std::move(_color); }

private:
    int _width;
    int _height;
    Texture _color;
    Renderbuffer _depth;
    Renderbuffer _samples;
    Framebuffer _drawing;
    std::optional<Framebuffer> _resolved;
};

}  // namespace engine::gl
