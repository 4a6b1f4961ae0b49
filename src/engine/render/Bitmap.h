// A picture in memory: what image files decode to and what screenshots are read into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads a PNG, or rasterises an SVG `width` pixels wide (0: at its own size). Throws an error that names the file.
    static Bitmap Load(const std::filesystem::path& file, int width = 0);
    void SavePng(const std::filesystem::path& file) const;

    int width() const { return _width; }
    int height() const { return _height; }

    // Rows run from the top down.
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }

    // Half as wide and half as high, but at least a pixel.
    Bitmap Halved() const;
    void FlipRows();
    void PremultiplyAlpha();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
