/*
 * Decodes, writes and reworks pictures held as four-byte pixels with no gaps between rows. Load
 * brings each SDL surface to that layout before copying it, while SavePng lends the pixels to a
 * surface. Surfaces have an owner that frees them, also when an error is thrown. Halved returns a
 * new picture; FlipRows and PremultiplyAlpha change this one.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface is allowed; the owner then frees nothing.
Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

Surface Decode(const std::filesystem::path& file, int width) {
    if (file.extension() != ".svg") return Own(IMG_Load(file.c_str()));
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return Own(nullptr);
    // The loader leaks when it is given something else.
    const bool isSvg = IMG_isSVG(stream) != 0;
    // Load puts SDL's last error in its message, so this case needs one of its own.
    if (!isSvg) SDL_SetError("it is not SVG");
    Surface surface = Own(isSvg ? IMG_LoadSizedSVG_RW(stream, width, 0) : nullptr);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file, int width) {
    Surface surface = Decode(file, width);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which matches Pixel. A failed
    // conversion gives null and is caught below.
    if (surface) surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0 || surface->h == 0) {
        throw std::runtime_error(fmt::format("{}: not a readable image ({})", file.string(), SDL_GetError()));
    }

    Bitmap bitmap(surface->w, surface->h);
    const auto* rows = static_cast<const Pixel*>(surface->pixels);
    // SDL may pad its rows, so each is found by the pitch and copied by itself.
    const int stride = surface->pitch / static_cast<int>(sizeof(Pixel));
    for (int y = 0; y < surface->h; ++y) std::copy_n(rows + y * stride, surface->w, &bitmap.At(0, y));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const int pitch = _width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels and does not free them. SDL wants them mutable, though saving
    // only reads them.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), _width, _height, 32,
                                                                   pitch, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: could not be written ({})", file.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(_width / 2, 1), std::max(_height / 2, 1));
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            // The limit matters when a side is 1 pixel, which is then averaged with itself.
            // Otherwise an odd last column or row is left out: 5 wide becomes 2.
            const int right = std::min(2 * x + 1, _width - 1);
            const int below = std::min(2 * y + 1, _height - 1);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int sum = At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel + At(2 * x, below).*channel +
                                At(right, below).*channel;
                // Adding 2 rounds to the nearest: a sum of 43 gives 11.
                half.At(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::FlipRows() {
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

void Bitmap::PremultiplyAlpha() {
    for (Pixel& pixel : _pixels) {
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 51, not 50. Alpha itself stays,
        // so a second call would darken the colours again.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

}  // namespace engine
