/*
 * Turns textures into OpenGL textures on demand and hands out their ids. Get looks up an entry by
 * texture address and rounded width; a new entry is either decoded from pixels by Fill or painted
 * as a view by Draw. A live drawing keeps its render target and is painted again in the first Get
 * of each later frame that asks for it. EndFrame advances the frame count on which both this and
 * the dropping of unused entries rest.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/View.h"

namespace engine::gl {
namespace {

constexpr long kFramesKeptUnused = 900;
constexpr int kWidthForAnySize = 512;
constexpr int kLargestWidth = 2048;

// Four widths to each doubling, so that a growing icon is rasterised a few times and not in every frame.
int RoundUpWidth(int width) {
    // A width of 300 has 256 as its power of two and so a step of 64, which gives 320. The floor
    // of 2 keeps the step from being zero for widths below 4.
    const int step = std::max(2, static_cast<int>(std::bit_floor(static_cast<unsigned>(width))) / 4);
    return std::min((width + step - 1) / step * step, kLargestWidth);
}

void SetLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.data());
}

void UseMipmaps() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

Surface BoundSurface() {
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return {static_cast<GLuint>(framebuffer), viewport[2], viewport[3]};
}

}  // namespace

GLuint TextureCache::Get(const TextureRef& texture, int pixelWidth) {
    const int width = pixelWidth > 0 && texture->isScalable() ? RoundUpWidth(pixelWidth) : 0;
    Entry& entry = _entries[{texture.get(), width}];
    const auto* drawing = texture->drawing();
    // A fresh entry has an empty owner and counts as expired. So does one whose texture has died,
    // which matters when a new texture gets the same address.
    if (entry.owner.expired()) {
        entry.owner = texture;
        entry.target.reset();
        drawing ? Draw(entry, *drawing) : Fill(entry, *texture, width);
    } else if (entry.target && entry.lastUsedFrame != _frame) {
        Draw(entry, *drawing);
    }
    entry.lastUsedFrame = _frame;
    return entry.target ? entry.target->texture() : entry.pixels.id();
}

void TextureCache::EndFrame() {
    std::erase_if(_entries, [this](const auto& item) {
        return item.second.owner.expired() || _frame - item.second.lastUsedFrame > kFramesKeptUnused;
    });
    ++_frame;
}

void TextureCache::Fill(Entry& entry, const engine::Texture& texture, int width) {
    Bitmap bitmap = texture.Decode(width > 0 ? width : kWidthForAnySize);
    bitmap.PremultiplyAlpha();
    entry.pixels = MakeTexture();
    SetLevel(0, bitmap);
    if (width > 0) return;

    // Made here, since a software driver would first have to compile shaders for it, while the game is starting.
    for (int level = 1; bitmap.width() > 1 || bitmap.height() > 1; ++level) SetLevel(level, bitmap = bitmap.Halved());
    UseMipmaps();
}

void TextureCache::Draw(Entry& entry, const engine::Texture::Drawing& drawing) {
    // Painting binds the target's framebuffer and viewport, so the caller's are noted here and
    // bound again at the end.
    const Surface previous = BoundSurface();
    if (!entry.target) entry.target.emplace(drawing.width, drawing.height, true);
    const float aspect = static_cast<float>(drawing.width) / static_cast<float>(drawing.height);
    _paintView(drawing.compose(aspect), entry.target->surface());
    entry.target->Resolve();

    if (!drawing.live) {
        // A still drawing needs no second painting: its texture is taken out of the target and the
        // rest of the target is let go.
        entry.pixels = std::move(*entry.target).TakeTexture();
        entry.target.reset();
        glBindTexture(GL_TEXTURE_2D, entry.pixels.id());
        glGenerateMipmap(GL_TEXTURE_2D);
        UseMipmaps();
    }
    previous.Bind();
}

}  // namespace engine::gl
