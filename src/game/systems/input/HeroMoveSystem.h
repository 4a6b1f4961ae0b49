// Moves the hero as the joystick says, more slowly uphill.
#pragma once

#include "game/world/System.h"

namespace Game {

class HeroMoveSystem : public System {
public:
    explicit HeroMoveSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& _contexts;
    InputGroup _joystickGroup;
};

}  // namespace Game
