/*
 * Keeps the text as UTF-8 but edits it as whole code points. Typed, erased and assigned text all
 * pass through setText, which cuts at the limit and raises valueChanged only when the stored text
 * differs.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Ui.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {

void TextField::setText(std::string_view text) {
    std::u32string kept;
    int length = 0;
    for (const char32_t letter : DecodeUtf8(text)) {
        length += Utf16Length(letter);
        // Stops at the first letter that does not fit, and never splits a surrogate pair: under a
        // limit of 3, two letters of two units each leave just the first.
        if (length > _characterLimit) break;
        kept += letter;
    }
    const std::string before = std::exchange(_text, EncodeUtf8(kept));
    if (before != _text) valueChanged(_text);
}

void TextField::EraseCharacter() {
    std::u32string letters = DecodeUtf8(_text);
    if (!letters.empty()) letters.pop_back();
    setText(EncodeUtf8(letters));
}

void TextField::OnTap() {
    Ui::current().setFocus(*this);
}

void TextField::OnFrame() {
    const bool typing = Ui::current().focus().get() == this;
    _label->setText(typing ? _text + '|' : _text);
    _placeholder->SetActive(!typing && _text.empty());
}

}  // namespace engine
