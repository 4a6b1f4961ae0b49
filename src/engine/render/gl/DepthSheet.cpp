/*
 * Keeps a depth texture attached to a framebuffer of its own, to be cleared or filled from another
 * sheet.
 */
#include "engine/render/gl/DepthSheet.h"

namespace engine::gl {

DepthSheet::DepthSheet(int side) : _side(side), _depth(MakeTexture()) {
    // This relies on MakeTexture leaving the texture bound.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.id(), 0);
}

void DepthSheet::Clear() const {
    Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DepthSheet::CopyFrom(const DepthSheet& other) const {
    Bind();
    // Bind sets both the read and the draw framebuffer, so the source must be bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other._framebuffer.id());
    glBlitFramebuffer(0, 0, _side, _side, 0, 0, _side, _side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
