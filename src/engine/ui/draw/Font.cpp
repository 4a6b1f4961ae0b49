/*
 * Measures and draws single letters with SDL_ttf, which holds the typeface open twice. Advance and
 * kerning come from a face that stays at 1000 pixels and are divided back into fractions of the
 * font size. Rasterize sets the other face to the size asked for, renders the letter, trims the
 * result to its ink and, for an outline, grows that ink by a round brush.
 */
#include "engine/ui/draw/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Measures come in whole pixels, so they are taken at a size where that hardly matters.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Ties SDL_ttf's start and end to a lifetime, so whoever holds faces must hold one of these for
// longer.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Face Open() {
    Face face(TTF_OpenFont(INTERFACE_FONT, kMeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", INTERFACE_FONT, TTF_GetError()));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// The pitch counts bytes and may include padding, so a quarter of it is the step from row to row
// in 32-bit pixels. Alpha is the top byte of SDL_ttf's blended surfaces.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[y * surface.pitch / 4 + x] >> 24);
}

// Cuts the inked part out of a rendered line whose pen stands at (penX, baseline).
GlyphImage Trim(const SDL_Surface& surface, int penX, int baseline) {
    // The bounds start inside out, so the first inked pixel sets all four, and maxX stays at -1
    // when there is no ink, as for a space.
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};

    // Rows count downwards but `top` counts upwards: with the baseline at row 20 and the first ink
    // in row 5, it is 15.
    GlyphImage image{maxX - minX + 1, maxY - minY + 1, minX - penX, baseline - minY, {}};
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) image.coverage.push_back(AlphaAt(surface, x, y));
    }
    return image;
}

// Sweeps a round brush over the letter.
GlyphImage Grow(const GlyphImage& letter, int radius) {
    GlyphImage grown{
        letter.width + 2 * radius, letter.height + 2 * radius, letter.left - radius, letter.top + radius, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The brush has a soft rim that fades by 255 per pixel beyond the radius. At radius 2
            // the offset (2, 1) lies 2.236 away, so it fades by 60 and full coverage leaves 195
            // there.
            const int fade = std::max(0, static_cast<int>(255 * (std::hypot(dx, dy) - radius)));
            if (fade >= 255) continue;
            for (int y = 0; y < letter.height; ++y) {
                const std::uint8_t* from = &letter.coverage[y * letter.width];
                std::uint8_t* to = &grown.coverage[(y + dy + radius) * grown.width + dx + radius];
                // The strongest coverage wins rather than a sum, so overlapping strokes of the
                // brush keep the soft edges; a negative difference loses to what is there.
                for (int x = 0; x < letter.width; ++x) to[x] = std::max<int>(to[x], from[x] - fade);
            }
        }
    }
    return grown;
}

}  // namespace

// The order of the members matters: the library starts before the faces open and, as destruction
// runs backwards, quits after they are closed.
struct Font::Faces {
    Library library;
    Face measuring = Open();
    Face drawing = Open();
    int drawingSize = kMeasuringSize;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

// Defined here because the unique_ptr can only delete Faces where that type is complete.
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    int advance = 0;
    TTF_GlyphMetrics32(_faces->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

float Font::Kerning(char32_t previous, char32_t letter) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_faces->measuring.get(), previous, letter)) /
           kMeasuringSize;
}

GlyphImage Font::Rasterize(char32_t letter, int size, int outline) {
    TTF_Font* face = _faces->drawing.get();
    // Setting a size discards the glyphs that SDL_ttf has cached, so it is done only on a change.
    if (_faces->drawingSize != size) TTF_SetFontSize(face, size);
    _faces->drawingSize = size;

    const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // A letter that overhangs its line is moved into it by the library.
    int left = 0, top = 0;
    // With a left bearing of -3 the pen stands at column 3, and a letter taller than the ascent
    // pushes the baseline down to its own top.
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    const GlyphImage image = Trim(*surface, std::max(0, -left), std::max(TTF_FontAscent(face), top));
    return outline > 0 && !image.coverage.empty() ? Grow(image, outline) : image;
}

}  // namespace engine
