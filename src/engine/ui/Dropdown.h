// A button that shows one of several options, and opens a list from which to choose another.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

struct DropdownFields {
    Handle<Text> _caption;
    // Active while the list is open.
    Handle<SceneObject> _list;
    // Lies behind the list, and closes it.
    Handle<Button> _backdrop;
    // Adds one option's button to the list.
    std::function<Button&(const std::string& option)> _addItem;
};

class Dropdown : public Button, private DropdownFields {
public:
    explicit Dropdown(DropdownFields fields);

    // Also raised by a change from code.
    Event<int> valueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void setOptions(std::vector<std::string> options);
    int value() const { return _value; }
    // An index outside the options becomes the nearest one inside.
    void setValue(int index);

protected:
    void OnDeactivate() override { _list->SetActive(false); }

private:
    void Choose(int index);

    std::vector<std::string> _options;
    std::vector<Handle<Button>> _items;
    int _value = 0;
};

}  // namespace engine
