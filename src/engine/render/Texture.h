// A picture that materials and widgets can show. A texture only knows where its pixels come from: nothing is decoded or
// drawn until it first appears on screen. Texture coordinate (0, 0) is the top left corner.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <variant>

#include "engine/assets/SharedAssets.h"
#include "engine/render/Bitmap.h"

namespace engine {

class View;

class Texture {
public:
    // A three-dimensional view drawn into the texture: once, or in every frame that shows it if it is `live`.
    struct Drawing {
        int width = 0;
        int height = 0;
        std::function<View(float aspect)> compose;
        bool live = false;
    };
    using Source = std::variant<std::filesystem::path, Bitmap, Drawing>;

    explicit Texture(Source source) : _source(std::move(source)) {}

    // A PNG or SVG file. Throws if there is none.
    static TextureRef Load(const std::filesystem::path& file);
    static TextureRef FromBitmap(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }
    static TextureRef Drawn(Drawing drawing) { return std::make_shared<Texture>(std::move(drawing)); }

    // Whether Decode gives a sharp picture at any width.
    bool isScalable() const;
    const Drawing* drawing() const { return std::get_if<Drawing>(&_source); }

    // The pixels of a file or bitmap, with straight alpha. A broken file is logged and reads as one clear pixel.
    Bitmap Decode(int width = 0) const;

private:
    Source _source;
};

}  // namespace engine
