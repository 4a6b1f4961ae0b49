/*
 * Draws each combination of letter, size and outline once and remembers its cell on the sheet. New
 * pixels wait in a queue until TakeAdditions hands them over, while Find already returns their
 * place.
 */
#include "engine/ui/draw/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Blank texels around a letter keep its neighbours out of the filter.
constexpr int kMargin = 2;

// The corner moves outwards with the margin, so the ink stays where it was relative to the pen.
GlyphImage WithMargin(const GlyphImage& image) {
    GlyphImage padded{
        image.width + 2 * kMargin, image.height + 2 * kMargin, image.left - kMargin, image.top + kMargin, {}};
    padded.coverage.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.coverage[y * image.width], image.width,
                    &padded.coverage[(y + kMargin) * padded.width + kMargin]);
    }
    return padded;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t letter, int size, int outline) {
    // The code fills the upper 32 bits, size and outline 16 each, so both must stay below 65536.
    // An 'A' at size 20 with outline 2 gives 0x0000004100140002.
    const std::uint64_t key = std::uint64_t{letter} << 32 | static_cast<std::uint64_t>(size << 16 | outline);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphImage image = _font.Rasterize(letter, size, outline);
        // A blank letter or one without room keeps its empty entry, so it is not rasterised again
        // before Clear.
        if (!image.coverage.empty()) entry->second = Place(WithMargin(image));
    }
    return entry->second;
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _additions.clear();
    _shelves.Clear();
}

GlyphAtlas::Glyph GlyphAtlas::Place(GlyphImage image) {
    const auto corner = _shelves.Place(image.width, image.height);
    if (!corner) return {};
    const Glyph glyph{corner->x, corner->y, image.width, image.height, image.left, image.top};
    _additions.push_back({glyph.x, glyph.y, std::move(image)});
    return glyph;
}

}  // namespace engine
