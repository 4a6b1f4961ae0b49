/*
 * Checks and decodes the sources of textures, leaving a broken image until it is decoded.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

TextureRef Texture::Load(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error(fmt::format("{}: there is no such image", file.string()));
    }
    return std::make_shared<Texture>(file);
}

bool Texture::isScalable() const {
    const auto* file = std::get_if<std::filesystem::path>(&_source);
    // The match is exact, so ".SVG" does not count.
    return file && file->extension() == ".svg";
}

Bitmap Texture::Decode(int width) const {
    // The width applies to files only, as a bitmap comes back at its own size.
    if (const auto* bitmap = std::get_if<Bitmap>(&_source)) return *bitmap;
    if (const auto* file = std::get_if<std::filesystem::path>(&_source)) {
        try {
            return Bitmap::Load(*file, width);
        } catch (const std::runtime_error& error) {
            Log::Error("[Texture] {}", error.what());
        }
    }
    // Reached by files that failed to load and by drawings, which have no pixels to decode.
    return {1, 1};
}

}  // namespace engine
