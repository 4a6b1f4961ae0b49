// The tuning of one kind of building. A list "for each level" has entry 0 for a built building and entry 1 for an
// upgraded one; without the entry the building has nothing of the kind at that level.
#pragma once

#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SharedAssets.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/Resources.h"

namespace Game {

struct UnitSettings;

struct BuildingAttackSettings {
    AssetReference projectile{};
    float projectileHeightPerDistance = 0;
    float projectileSpeed = 0;
    int damage = 0;
    float attackRange = 0;
    float attackMinRange = 0;
    float attackDelay = 0;
    Vec3 offset{};  // of the launch point from the building
};

struct SoldierProductionSettings {
    const UnitSettings* unitSettings = nullptr;
    float duration = 0;
};

struct BuildingSettings {
    struct ResourcesProduction {
        Resources production{};
        float time = 0;
    };

    Resources buildCost{};
    Resources upgradeCost{};
    std::vector<int> structure{};                                        // for each level
    std::vector<SoldierProductionSettings> soldierProductionSettings{};  // for each production button
    std::vector<BuildingAttackSettings> buildingAttackSettings{};        // for each level
    std::vector<ResourcesProduction> resourcesProductions{};             // for each level
    std::vector<float> healZones{};                                      // a radius for each level
    float repairCoefficient = 0;  // how much each repair raises the cost of the next
    int additionalSoldiersOnUpgrade = 0;
    bool containFlags = false;

    float constructionSoundBaseVolume = 0;
    AudioClipRef constructionSound{};
    float constructedSoundBaseVolume = 0;
    AudioClipRef constructedSound{};
    float upgradingSoundBaseVolume = 0;
    AudioClipRef upgradingSound{};
    float upgradedSoundBaseVolume = 0;
    AudioClipRef upgradedSound{};
    float repairSoundBaseVolume = 0;
    AudioClipRef repairSound{};
    float destructionSoundBaseVolume = 0;
    AudioClipRef destructionSound{};
    float attackSoundsBaseVolume = 0;
    AudioClipRef attackSound{};
};

}  // namespace Game
