// Lets the hero pick up dropped coins. Each flies to the resources panel as an icon, and is paid when it arrives.
#pragma once

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace Game {

class ResourcesPanelController;

class ResourceCollectSystem : public System {
public:
    ResourceCollectSystem(Contexts& contexts, LevelData& levelData, const GameSettings& gameSettings,
                          Handle<ResourcesPanelController> resourcesPanelController, Handle<UiRect> effectRoot);

    void Execute() override;

private:
    void LaunchIcon(GameEntity icon) const;
    void PayArrivedIcons();
    void PickUpAround(GameEntity hero);
    void PickUp(GameEntity coin);

    Contexts& _contexts;
    LevelData& _levelData;
    const GameSettings& _gameSettings;
    Handle<ResourcesPanelController> _resourcesPanelController;
    GameGroup _notInitedResourceGroup;
    GameGroup _resourceGroup;
    GameGroup _notInitedResourceCollectingEffectGroup;
    GameGroup _resourceCollectingEffectGroup;
    Handle<UiRect> _effectRoot;
    Handle<Camera> _mainCamera;
};

}  // namespace Game
