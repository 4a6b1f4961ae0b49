/*
 * Fit decodes the text, breaks it into lines and shrinks the font until they fit, then sets a pen
 * position for each letter. All measuring is done in units of the font size, so the box is divided
 * by the size instead of the letters being scaled.
 */
#include "engine/ui/draw/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/draw/Font.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 8;

using Line = std::u32string_view;

// The way from one pen to the next. Kerning belongs to a pair, so the last letter of a line has
// none.
float Step(const Font& font, Line line, std::size_t i) {
    return font.Advance(line[i]) + (i + 1 < line.size() ? font.Kerning(line[i], line[i + 1]) : 0);
}

float Width(const Font& font, Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += Step(font, line, i);
    return width;
}

// Where the first line of `text` ends: at a line break, or at the last space that keeps it within `limit`.
std::size_t LineEnd(const Font& font, Line text, float limit) {
    std::size_t space = Line::npos;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return i;
        if (text[i] == ' ') space = i;
        width += Step(font, text, i);
        // A word with no space before it is never split: it runs past the limit up to the next
        // space, line break or the end.
        if (width > limit && space != Line::npos) return space;
    }
    return text.size();
}

std::vector<Line> Break(const Font& font, Line text, float limit) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, LineEnd(font, text, limit)));
        // Drops the space or line break as well. A text that ends in a line break gets no empty
        // line after it, but two breaks in a row do leave one between them.
        text.remove_prefix(std::min(text.size(), lines.back().size() + 1));
    }
    return lines;
}

float Height(const std::vector<Line>& lines) {
    return Font::kCapHeight + Font::kLineHeight * (static_cast<float>(lines.size()) - 1);
}

bool Fits(const Font& font, const std::vector<Line>& lines, Vec2 room) {
    // Several lines must also leave 0.47 of the font size free in the height.
    const float aboveAndBelow = lines.size() > 1 ? Font::kLineHeight - Font::kCapHeight : 0;
    return Height(lines) + aboveAndBelow <= room.y &&
           std::ranges::all_of(lines, [&](Line line) { return Width(font, line) <= room.x; });
}

}  // namespace

TextLayout TextLayout::Fit(const Font& font, std::string_view text, Vec2 box, float size, TextAlign align, bool wrap) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Line> lines;
    for (;; size *= kShrinkStep) {
        lines = Break(font, codes, wrap ? box.x / size : std::numeric_limits<float>::infinity());
        // At 8 or below the layout is taken whether it fits or not. From 10 the sizes run 9.5,
        // 9.03, 8.57, 8.15 and end at 7.74.
        if (size <= kSmallestSize || Fits(font, lines, box / size)) break;
    }

    TextLayout layout{size, {}};
    const float indent = align == TextAlign::Center ? 0.5f : align == TextAlign::Right ? 1.0f : 0.0f;
    // Y points up. One line of size 20 centred in a box 100 high is 14.6 tall, so its top lies at
    // 57.3 and its baseline at 42.7.
    const float top = align == TextAlign::TopLeft ? box.y : (box.y + Height(lines) * size) / 2;
    float baseline = top - Font::kCapHeight * size;
    for (const Line line : lines) {
        float x = (box.x - Width(font, line) * size) * indent;
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.letters.push_back({line[i], {x, baseline}});
            x += Step(font, line, i) * size;
        }
        baseline -= Font::kLineHeight * size;
    }
    return layout;
}

}  // namespace engine
