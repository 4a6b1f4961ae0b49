/*
 * Derives one answer each frame, whether all walls and gates stand, and applies it both to the
 * carving of the walls and to the areas that the defenders' agents may cross. The two must change
 * together, or paths and obstacles would disagree.
 */
#include "game/systems/buildings/CarvingWallSystem.h"

#include "engine/navigation/NavAgent.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/data/NavAreas.h"
#include "game/utils/Buildings.h"
#include "game/utils/Fighters.h"

namespace Game {

CarvingWallSystem::CarvingWallSystem(GameContext& context)
    : _buildingGroup(context.GetGroup(kWallsAndGates)), _soldierGroup(context.GetGroup(kLivingDefenders)) {}

// Setting what is already set costs nothing, so no newcomer can be missed.
void CarvingWallSystem::Execute() {
    const bool unbroken = IsAllConstructed();
    for (GameEntity wall : _buildingGroup) ControllerOf(wall).SetCarving(!unbroken);

    // The gate area stays open to defenders in either case; the wall area is added only once there
    // is a breach.
    const AreaMask areaMask = kWalkableMask | kGateMask | (unbroken ? 0 : kWallMask);
    for (GameEntity soldier : _soldierGroup) {
        if (soldier.hasMove() && soldier.move().navMeshAgent) soldier.move().navMeshAgent->setAreaMask(areaMask);
    }
}

bool CarvingWallSystem::IsAllConstructed() const {
    return AllStand(_buildingGroup);
}

}  // namespace Game
