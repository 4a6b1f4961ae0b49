// The interface's typeface: how wide its letters are, and what they look like at a size in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// One letter's coverage, top row first. `left` and `top` lead from the pen on the baseline to its top left corner.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Throws when the typeface is not installed.
    Font();
    ~Font();

    // Measures are fractions of the font size.
    static constexpr float kCapHeight = 0.73f;
    static constexpr float kLineHeight = 1.2f;
    float Advance(char32_t letter) const;
    float Kerning(char32_t previous, char32_t letter) const;

    // The letter at `size` pixels, grown on every side by `outline` pixels.
    GlyphImage Rasterize(char32_t letter, int size, int outline);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
