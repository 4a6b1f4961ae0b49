// Reads the player's touches at the start of each frame.
#pragma once

#include "game/features/GameControllerFields.h"
#include "game/world/Feature.h"

class Contexts;
class GameInputActions;

namespace Game {

class InputSystems : public Feature {
public:
    InputSystems(Contexts& contexts, const GameControllerFields& scene, GameInputActions& gameInputActions);
};

}  // namespace Game
