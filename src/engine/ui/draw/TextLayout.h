// Breaks a text into lines and places its letters in a box, shrinking it until it fits.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right, TopLeft };

struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Vec2 pen{};  // On the baseline, from the box's bottom left corner.
    };

    static TextLayout Fit(const Font& font, std::string_view text, Vec2 box, float size, TextAlign align, bool wrap);

    float size = 0;  // The font size at which the text fits.
    std::vector<Letter> letters;
};

}  // namespace engine
