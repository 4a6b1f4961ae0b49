// Sets the frame pacing, starts the platform's services and then loads the main menu, whatever has failed.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

class BootSceneController : public Component {
private:
    void OnWake() override;
    void OnFirstFrame() override;
};

}  // namespace Game
