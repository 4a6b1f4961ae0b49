/*
 * Opens the list on a click and closes it on a choice, a tap on the backdrop or deactivation. Both
 * a choice and code go through `setValue`, which updates the caption and raises `valueChanged`.
 */
#include "engine/ui/Dropdown.h"

namespace engine {

Dropdown::Dropdown(DropdownFields fields) : DropdownFields(std::move(fields)) {
    _list->SetActive(false);
    click.Bind([this] { _list->SetActive(!_options.empty()); });
    _backdrop->click.Add(*this, [this] { _list->SetActive(false); });
}

void Dropdown::setOptions(std::vector<std::string> options) {
    for (const Handle<Button>& item : std::exchange(_items, {})) item->object().Destroy();
    _options = std::move(options);
    for (int index = 0; const std::string& option : _options) {
        _items.emplace_back(_addItem(option))->click.Add(*this, [this, index] { Choose(index); });
        ++index;
    }
    // Fits the old choice to the new options: 4 among three becomes 2, and that raises
    // `valueChanged`.
    setValue(_value);
}

void Dropdown::setValue(int index) {
    // With no options the upper bound is -1, so zero must be applied last.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->setText(_options.empty() ? "" : _options[index]);
    if (std::exchange(_value, index) != index) valueChanged(index);
}

void Dropdown::Choose(int index) {
    _list->SetActive(false);
    setValue(index);
}

}  // namespace engine
