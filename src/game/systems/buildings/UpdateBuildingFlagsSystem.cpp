/*
 * Passes the texture and offset of a flag request to the controllers of all buildings that carry a
 * flag.
 */
#include "game/systems/buildings/UpdateBuildingFlagsSystem.h"

#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Buildings.h"

namespace Game {

UpdateBuildingFlagsSystem::UpdateBuildingFlagsSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext, GameMatcher::UpdateBuildingFlags),
      _buildingGroup(gameContext.GetGroup(GameMatcher::AllOf(GameMatcher::Building, GameMatcher::BuildingFlag))) {}

// A request may have lost its component since it was collected, and Execute reads that component
// without a further test.
bool UpdateBuildingFlagsSystem::Filter(GameEntity entity) const {
    return entity.hasUpdateBuildingFlags();
}

void UpdateBuildingFlagsSystem::Execute(std::span<const GameEntity> entities) {
    // One request is enough for all flags, so if several come together only the first is applied.
    const UpdateBuildingFlags& request = entities.front().updateBuildingFlags();
    for (GameEntity building : _buildingGroup) ControllerOf(building).UpdateFlags(request.flagsTexture, request.offset);
}

}  // namespace Game
