/*
 * Registers the reading of input and its cleanup on the same input context; the joystick and the
 * input actions go to the reader alone.
 */
#include "game/features/InputSystems.h"

#include "game/systems/input/InputCleanupSystem.h"
#include "game/systems/input/InputReadSystem.h"

namespace Game {

InputSystems::InputSystems(Contexts& contexts, const GameControllerFields& scene, GameInputActions& gameInputActions)
    : Feature("InputSystems") {
    Add<InputReadSystem>(contexts.input, scene._joystick, gameInputActions);
    Add<InputCleanupSystem>(contexts.input);
}

}  // namespace Game
