// Advances the level's running time, and shows it in the endless mode.
#pragma once

#include "game/world/System.h"

namespace Game {

class TimerController;

class TimerSystem : public System {
public:
    TimerSystem(Contexts& contexts, Handle<TimerController> timerController);

    void Execute() override;

private:
    Handle<TimerController> _timerController;
    GameGroup _endlessGroup;
};

}  // namespace Game
