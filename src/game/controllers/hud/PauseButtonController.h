// What the pause button and the pop-up behind it can do.
#pragma once

#include "engine/core/Clock.h"
#include "game/managers/LevelManager.h"

namespace Game {

class PauseButtonController : public Component {
public:
    // Holds for one frame: from then on the outcome system keeps the clock still while the settings are open.
    void SetPause(bool value) { Clock::current().setTimeScale(value ? 0 : 1); }
    void GoToManMenu() { LevelManager::instance->UnloadLevel(); }
};

}  // namespace Game
