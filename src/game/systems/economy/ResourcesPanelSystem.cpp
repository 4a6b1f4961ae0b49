/*
 * Hands the level's current stock to the resources panel on every run, with no check for a change,
 * so payments and income need not announce themselves.
 */
#include "game/systems/economy/ResourcesPanelSystem.h"

#include "game/controllers/hud/ResourcesPanelController.h"

namespace Game {

ResourcesPanelSystem::ResourcesPanelSystem(const LevelData& levelData,
                                           Handle<ResourcesPanelController> resourcesPanelController)
    : _levelData(levelData), _resourcesPanelController(resourcesPanelController) {}

void ResourcesPanelSystem::Execute() {
    _resourcesPanelController->SetValues(_levelData.resources);
}

}  // namespace Game
