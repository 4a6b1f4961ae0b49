// Adds each producing building's income to the stock when its period is up, and lets an icon for each unit of it rise
// from the building.
#pragma once

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace Game {

class ResourcesProductionSystem : public System {
public:
    ResourcesProductionSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings,
                              Handle<UiRect> effectRoot);

    void Execute() override;

private:
    void LaunchIcon(GameEntity icon) const;
    void AdvanceIcon(GameEntity icon) const;
    void Produce(GameEntity building);
    void CreateIcons(GameEntity building, const Resources& income);

    GameContext& _context;
    LevelData& _levelData;
    const GameSettings& _gameSettings;
    Handle<UiRect> _effectRoot;
    GameGroup _productionBuildingGroup;
    GameGroup _notInitedProductionEffectGroup;
    GameGroup _productionEffectGroup;
    Handle<Camera> _mainCamera;
};

}  // namespace Game
