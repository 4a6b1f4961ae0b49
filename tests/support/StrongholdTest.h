// The fixture of tests about running a stronghold: a level with a plot of every kind, a full stock, and no enemy in
// sight. A test may change `catalog` and `level` before it calls `Start`.
#pragma once

#include "engine/ui/Button.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Buildings.h"
#include "support/GameTest.h"
#include "support/player/Battlefield.h"

namespace support {

class StrongholdTest : public GameTest {
protected:
    static constexpr int kLevelId = 4;
    static constexpr Resources kPlenty{1000, 1000, 1000, 1000};

    StrongholdTest() {
        level.waves.resize(1);
        level.waves[0].startTime = 1000;
        catalog->game.startedResources = kPlenty;
        catalog->buildings.at(BuildingType::Castle).resourcesProductions.clear();
    }

    void Start() {
        Launch({.catalog = catalog});
        game->StartLevel(kLevelId);
        game->Step();
    }

    static Resources& stock() { return LevelManager::instance->levelData().resources; }
    static GameEntity The(BuildingType type) { return BuildingsOf(type).at(0); }

    GameEntity Build(BuildingType type) {
        ControllerOf(The(type)).buildButton()->click();
        game->RunUntil([type] { return The(type).isConstructed(); }, 10, "the construction");
        return The(type);
    }

    void Upgrade(BuildingType type) {
        ControllerOf(The(type)).upgradeButton()->click();
        game->RunUntil([type] { return The(type).isUpgraded(); }, 10, "the upgrade");
    }

    std::shared_ptr<Catalog> catalog = EditableCatalog();
    LevelLayout& level = catalog->campaign.levels[kLevelId];
};

}  // namespace support
