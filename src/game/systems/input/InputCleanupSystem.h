// Destroys the frame's joystick reading at the end of the frame.
#pragma once

#include "game/world/System.h"

namespace Game {

class InputCleanupSystem : public System {
public:
    explicit InputCleanupSystem(InputContext& context);

    void Cleanup() override;

private:
    InputGroup _joystickGroup;
};

}  // namespace Game
