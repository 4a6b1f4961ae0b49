// Owns the life of every building: sets it up, carries out what its buttons ask against the level's stock, times its
// construction and its upgrade, and keeps its buttons and the cost that they show up to date.
#pragma once

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class BuildingBuildSystem : public System {
public:
    BuildingBuildSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings);

    void Execute() override;

    // Grows with the missing structure, and with each repair since the building was last built or upgraded.
    static Resources GetRepairCost(GameEntity building);
    // What the buttons of a building that has been set up show: its build, upgrade or repair cost.
    static Resources GetShownCost(GameEntity building);
    // Whether what they offer may be had at all: the upgrade of any building but the castle waits for the castle's.
    static bool IsAllowed(GameEntity building);

private:
    void SetUp(GameEntity building);
    void Subscribe(GameEntity building);
    void AdvanceConstruction(GameEntity building);
    void AdvanceUpgrade(GameEntity building);
    void RefreshButtons();

    void OnBuild(GameEntity building);
    void OnUpgrade(GameEntity building);
    void OnRepair(GameEntity building);
    void OnBuyUnit(GameEntity building, const Resources& cost);
    bool TryPay(const Resources& cost);
    void PlayAt(GameEntity building, const AudioClipRef& clip, float volume);

    GameContext& _context;
    LevelData& _levelData;
    const GameSettings& _gameSettings;
    GameGroup _notInitedBuildingGroup;
    GameGroup _constructionBuildingGroup;
    GameGroup _upgradingBuildingGroup;
    GameGroup _notConstructedBuildingGroup;
    GameGroup _notUpgradedBuildingGroup;
    GameGroup _upgradedBuildingGroup;
};

}  // namespace Game
