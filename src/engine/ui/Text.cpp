/*
 * Setting a text only marks the layout stale; Draw makes it anew, then adds the outline beneath
 * the letters.
 */
#include "engine/ui/Text.h"

#include "engine/ui/draw/DrawList.h"

namespace engine {

void Text::setText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    // No real rectangle has this size, so the next Draw sees a change.
    _layoutBox = Vec2(-1);
}

void Text::Draw(DrawList& list) const {
    const Rect rect = uiRect().rect();
    if (std::exchange(_layoutBox, rect.size()) != rect.size()) {
        _layout = TextLayout::Fit(list.font(), _text, rect.size(), _size, _align, _wrap);
    }
    if (_outline > 0) list.Add(_layout, rect.min(), _outlineColor.WithAlpha(_outlineColor.a * color().a), _outline);
    list.Add(_layout, rect.min(), color(), 0);
}

}  // namespace engine
