/*
 * Keeps the scene component's level in step with the record's, and prices a rebuild by how often
 * the building has fallen.
 */
#include "game/components/Building.h"

#include "game/controllers/battle/BuildingController.h"

namespace Game {

void Building::Assign(Handle<BuildingController> newBuildingController, const BuildingSettings* newBuildingSettings,
                      int newStructure, int newStructureMax, int newRepairsCount, int newDestructedCount,
                      BuildingLevel newLevel) {
    buildingController = newBuildingController;
    buildingSettings = newBuildingSettings;
    structure = newStructure;
    structureMax = newStructureMax;
    repairsCount = newRepairsCount;
    destructedCount = newDestructedCount;
    // Must follow the assignment of buildingController, through which a changed level is passed
    // on.
    setLevel(newLevel);
}

void Building::setLevel(BuildingLevel level) {
    if (level == _level) return;
    _level = level;
    buildingController->setLevel(level);
}

Resources Building::GetBuildCost() const {
    // With destructedCount 0 the cost is charged once, with 2 three times.
    return buildingSettings->buildCost * WrappingAdd(destructedCount, 1);
}

}  // namespace Game
