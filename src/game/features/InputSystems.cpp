#include "game/features/InputSystems.h"

#include "game/systems/input/InputCleanupSystem.h"

namespace Game {

InputSystems::InputSystems(Contexts& contexts, [[maybe_unused]] const GameControllerFields& scene,
                           [[maybe_unused]] GameInputActions& gameInputActions)
    : Feature("InputSystems") {
    // Add<InputReadSystem>(contexts.input, scene._joystick, gameInputActions);
    Add<InputCleanupSystem>(contexts.input);
}

}  // namespace Game
