// UTF-8 text in a rectangle, with an outline. A text too long for its rectangle shrinks to fit.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/draw/TextLayout.h"

namespace engine {

struct TextFields {
    std::string _text{};
    float _size = 48;
    Color _color = kWhite;
    TextAlign _align = TextAlign::Center;
    bool _wrap = false;
    // As a fraction of the size.
    float _outline = 0;
    Color _outlineColor = kWhite;
};

class Text : public Graphic, private TextFields {
public:
    explicit Text(TextFields fields = {}) : Graphic(fields._color), TextFields(std::move(fields)) {}

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    // Plain decimal digits.
    void SetNumber(int number) { setText(std::to_string(number)); }

    void Draw(DrawList& list) const override;

private:
    // Made when first drawn, and again only when the text or its room changes.
    mutable TextLayout _layout;
    mutable Vec2 _layoutBox{-1};
};

}  // namespace engine
