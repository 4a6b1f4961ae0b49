// Reshapes how far the joystick is deflected, by the designer's curves. Its direction stays as it is.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/systems/input/BaseDataFilterSystem.h"

namespace Game {

class HeroMoveDataFilterSystem : public BaseDataFilterSystem<HeroMoveDataFilterKey> {
public:
    HeroMoveDataFilterSystem(Contexts& contexts, const GameSettings& gameSettings);

    void Execute() override;

private:
    Contexts& _contexts;
    const GameSettings& _gameSettings;
    InputGroup _joystickGroup;
};

}  // namespace Game
