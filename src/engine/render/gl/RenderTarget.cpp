/*
 * Binds and copies framebuffers, and builds targets to draw into. A smoothed target draws into a
 * multisampled buffer and has a second framebuffer around its texture, so Resolve must run before
 * that texture shows the picture; a plain one draws straight into the texture.
 */
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {
namespace {

// The most that every OpenGL ES 3 device offers.
constexpr int kSmoothingSamples = 4;

}  // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Multisampled pictures can only be copied at equal size; linear filtering serves for
    // stretching.
    const GLenum filter = other.width == width && other.height == height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT, filter);
}

RenderTarget::RenderTarget(int width, int height, bool smoothed)
    : _width(width), _height(height), _color(MakeTexture()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        // Zero samples gives ordinary storage. Colour and depth must have the same number, or the
        // framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, smoothed ? kSmoothingSamples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };

    glBindFramebuffer(GL_FRAMEBUFFER, _drawing.id());
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (smoothed) {
        attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved.emplace().id());
    }
    // Whichever framebuffer was bound last gets the texture: _resolved if smoothed, otherwise
    // _drawing.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.id(), 0);
}

Surface RenderTarget::Resolve() const {
    if (!_resolved) return surface();
    const Surface resolved{_resolved->id(), _width, _height};
    surface().CopyTo(resolved);
    return resolved;
}

}  // namespace engine::gl
