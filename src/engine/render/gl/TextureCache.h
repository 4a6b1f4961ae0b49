// The graphics card's copies of textures, with premultiplied alpha: made on first use, dropped when long unused.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

class TextureCache {
public:
    using PaintView = std::function<void(const View&, const Surface&)>;

    explicit TextureCache(PaintView paintView) : _paintView(std::move(paintView)) {}

    // A scalable texture is rasterised to be sharp at `pixelWidth`; at 0 it suits any size. This may draw a whole
    // view, which keeps the bound framebuffer and viewport but no other state, so ask for textures before setting any.
    GLuint Get(const TextureRef& texture, int pixelWidth = 0);

    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> owner;
        Texture pixels;
        // Kept for a live drawing only.
        std::optional<RenderTarget> target;
        long lastUsedFrame = -1;
    };

    static void Fill(Entry& entry, const engine::Texture& texture, int width);
    void Draw(Entry& entry, const engine::Texture::Drawing& drawing);

    PaintView _paintView;
    std::map<std::pair<const engine::Texture*, int>, Entry> _entries;
    long _frame = 0;
};

}  // namespace engine::gl
