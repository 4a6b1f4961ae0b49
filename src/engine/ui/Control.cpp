/*
 * Keeps a control's state, raising `stateChanged` before the press and release hooks run.
 */
#include "engine/ui/Control.h"

namespace engine {

void Control::setInteractable(bool interactable) {
    // Setting the value it already has raises nothing.
    if (std::exchange(_interactable, interactable) != interactable) stateChanged();
}

void Control::OnAttach() {
    Widget::OnAttach();
    uiRect().catchesPointers = true;
}

void Control::Press(Vec2 point) {
    _pressed = true;
    stateChanged();
    OnPress(point);
}

void Control::Release() {
    _pressed = false;
    stateChanged();
    OnRelease();
}

}  // namespace engine
