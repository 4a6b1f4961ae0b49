// Links a building's entity to its scene component and settings, and keeps its state of repair.
#pragma once

#include "engine/core/Handle.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"
#include "game/settings/BuildingSettings.h"

namespace Game {

class BuildingController;

struct Building {
    Handle<BuildingController> buildingController;
    const BuildingSettings* buildingSettings = nullptr;
    int structure = 0;
    int structureMax = 0;
    int repairsCount = 0;
    int destructedCount = 0;

    // Writes every field in order, the level last and through setLevel, so that the level is passed on only when it
    // differs from the one that this record held, also when the record comes back from the pool.
    void Assign(Handle<BuildingController> newBuildingController, const BuildingSettings* newBuildingSettings,
                int newStructure, int newStructureMax, int newRepairsCount, int newDestructedCount,
                BuildingLevel newLevel);

    // Of the whole structure.
    float FractionOf(int points) const { return static_cast<float>(points) / static_cast<float>(structureMax); }

    BuildingLevel level() const { return _level; }
    // A change is passed on to the scene component, whose look follows it.
    void setLevel(BuildingLevel level);

    // Each destruction adds the first cost once more.
    Resources GetBuildCost() const;

private:
    BuildingLevel _level = BuildingLevel::NotConstructed;
};

}  // namespace Game
