/*
 * Empties the group of joystick readings in the cleanup pass, so that no reading is taken for the
 * next frame's.
 */
#include "game/systems/input/InputCleanupSystem.h"

namespace Game {

InputCleanupSystem::InputCleanupSystem(InputContext& context)
    : _joystickGroup(context.GetGroup(InputMatcher::JoystickPosition)) {}

void InputCleanupSystem::Cleanup() {
    for (InputEntity joystick : _joystickGroup) joystick.Destroy();
}

}  // namespace Game
