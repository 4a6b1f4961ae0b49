#include "game/systems/input/InputReadSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "game/controllers/hud/ProductionButtonController.h"

namespace Game {
namespace {

bool HasButton(Handle<SceneObject> hit) {
    return static_cast<bool>(hit->Get<Button>());
}

// A control that takes the touch for itself: a slider must not also click the backdrop of its pop-up, nor a hold on
// that backdrop reach the battle beneath.
bool Shields(const SceneObject& hit) {
    const Handle<Control> control = hit.Get<Control>();
    return control && control->interactable() && !hit.Get<Joystick>();
}

}  // namespace

InputReadSystem::InputReadSystem(InputContext& context, Handle<Joystick> joystick, GameInputActions& gameInputActions)
    : _context(context), _joystick(joystick) {
    gameInputActions.Game().SetCallbacks(this);
}

void InputReadSystem::Execute() {
    if (_joystick) _context.CreateEntity().AddJoystickPosition(_joystick->value());
}

// A touch that begins on a button hides the joystick until it ends.
void InputReadSystem::OnDown(const ActionEvent& event) {
    if (!_joystick || event.performed()) return;
    const bool onButton = event.started() && std::ranges::any_of(Ui::current().Raycast(event.position), HasButton);
    _joystick->object().SetActive(!onButton);
}

void InputReadSystem::OnClick(const ActionEvent& event) {
    if (!event.performed()) return;
    for (const Handle<SceneObject>& hit : Ui::current().Raycast(event.position)) {
        if (const Handle<Button> button = hit->Get<Button>(); button && button->interactable()) return button->click();
        if (Shields(*hit)) return;
    }
}

void InputReadSystem::OnPress(const ActionEvent& event) {
    if (!event.performed()) return;
    for (const Handle<SceneObject>& hit : Ui::current().Raycast(event.position)) {
        if (const auto production = hit->Get<ProductionButtonController>()) return production->Press();
        if (Shields(*hit)) return;
    }
}

}  // namespace Game
