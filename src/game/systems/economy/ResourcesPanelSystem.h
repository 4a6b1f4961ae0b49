// Shows the level's stock.
#pragma once

#include "game/data/LevelData.h"
#include "game/world/System.h"

namespace Game {

class ResourcesPanelController;

class ResourcesPanelSystem : public System {
public:
    ResourcesPanelSystem(const LevelData& levelData, Handle<ResourcesPanelController> resourcesPanelController);

    void Execute() override;

private:
    // Held by reference, so the level data must outlive the system, and const, since showing the
    // stock must not change it.
    const LevelData& _levelData;
    Handle<ResourcesPanelController> _resourcesPanelController;
};

}  // namespace Game
