/*
 * Decodes a scalable sprite once for each width in pixels, packs it on the sheet and remembers its
 * texture coordinates. A failed placement is remembered too, until Clear.
 */
#include "engine/ui/draw/IconAtlas.h"

namespace engine {
namespace {

constexpr int kLargestWidth = 96;
// Rasterised a little too large, an icon stays sharp between pixels.
constexpr float kOversampling = 1.25f;
// Blank texels around an icon keep its neighbours out of the filter.
constexpr int kMargin = 2;

}  // namespace

std::optional<Rect> IconAtlas::Find(const TextureRef& sprite, int pixelWidth) {
    if (pixelWidth < 1 || pixelWidth > kLargestWidth || !sprite->isScalable()) return std::nullopt;
    const auto [cell, isNew] = _cells.try_emplace({sprite, pixelWidth});
    if (isNew) {
        // A width of 40 is decoded at 50 texels; the quad on screen keeps its own size.
        cell->second = Place(sprite->Decode(CeilToInt(static_cast<float>(pixelWidth) * kOversampling)));
    }
    return cell->second;
}

// The cells must go along with the shelves, since the sheet's side may change here and their
// coordinates are fractions of it.
void IconAtlas::Clear() {
    _cells.clear();
    _additions.clear();
    _shelves.Clear();
}

std::optional<Rect> IconAtlas::Place(const Bitmap& icon) {
    Bitmap padded(icon.width() + 2 * kMargin, icon.height() + 2 * kMargin);
    const auto corner = _shelves.Place(padded.width(), padded.height());
    if (!corner) return std::nullopt;

    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) padded.At(x + kMargin, y + kMargin) = icon.At(x, y);
    }
    padded.PremultiplyAlpha();
    _additions.push_back({*corner, std::move(padded)});

    // The coordinates leave out the margin: a 50 texel wide icon at the corner of a 512 sheet
    // spans 2/512 to 52/512.
    const Vec2 first(*corner + kMargin);
    return Rect::Between(first / Vec2(side()), (first + Vec2(icon.width(), icon.height())) / Vec2(side()));
}

}  // namespace engine
