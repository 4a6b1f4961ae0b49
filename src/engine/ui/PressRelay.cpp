/*
 * Searches its controls in order at each call, so the answer follows what is active then.
 */
#include "engine/ui/PressRelay.h"

#include <algorithm>

namespace engine {

Handle<Control> PressRelay::control() const {
    // An empty handle is skipped before its object is asked for.
    const auto shows = std::ranges::find_if(
        _controls, [](const Handle<Control>& control) { return control && control->object().activeInScene(); });
    return shows == _controls.end() ? nullptr : *shows;
}

void PressRelay::OnAttach() {
    Widget::OnAttach();
    uiRect().catchesPointers = true;
}

}  // namespace engine
