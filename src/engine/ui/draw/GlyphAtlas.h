// One sheet that holds every letter drawn so far, at the sizes it was drawn at.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/draw/Font.h"
#include "engine/ui/draw/Shelves.h"

namespace engine {

class GlyphAtlas {
public:
    // A letter's cell on the sheet, and the way from the pen to the cell's top left corner, in pixels.
    struct Glyph {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    // A letter that is on the sheet but not yet in its texture.
    struct Addition {
        int x = 0;
        int y = 0;
        GlyphImage image;
    };

    const Font& font() const { return _font; }

    // When the sheet has no room, the glyph is empty and `isFull` holds until `Clear`.
    Glyph Find(char32_t letter, int size, int outline);
    bool isFull() const { return _shelves.isFull(); }
    void Clear();

    int side() const { return _shelves.side(); }
    std::vector<Addition> TakeAdditions() { return std::exchange(_additions, {}); }

private:
    static constexpr int kFullSide = 2048;

    Glyph Place(GlyphImage image);

    Font _font;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<Addition> _additions;
    Shelves _shelves{kFullSide};
};

}  // namespace engine
