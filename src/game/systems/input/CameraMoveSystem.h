// Keeps the camera at a fixed offset from the hero, dead or alive.
#pragma once

#include "game/settings/RenderingSettings.h"
#include "game/world/System.h"

namespace Game {

class CameraMoveSystem : public System {
public:
    CameraMoveSystem(Contexts& contexts, const RenderingSettings& settings);

    void Execute() override;

private:
    Contexts& _contexts;
    const RenderingSettings& _settings;
};

}  // namespace Game
