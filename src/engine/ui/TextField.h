// A box to type in. A tap gives it the keyboard; it takes letters at its end, up to a limit.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextFieldFields {
    Handle<Text> _label;
    // Shown while the field is empty and idle.
    Handle<SceneObject> _placeholder;
    // In UTF-16 code units.
    int _characterLimit = 0;
};

class TextField : public Control, private TextFieldFields {
public:
    explicit TextField(TextFieldFields fields) : TextFieldFields(fields) {}

    // Also raised by a change from code.
    Event<const std::string&> valueChanged;

    int characterLimit() const { return _characterLimit; }
    const std::string& text() const { return _text; }
    // What goes beyond the limit is cut off.
    void setText(std::string_view text);
    void EraseCharacter();

protected:
    void OnTap() override;
    void OnFrame() override;

private:
    std::string _text;
};

}  // namespace engine
