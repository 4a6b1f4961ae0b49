/*
 * Gives the panel the soldier count and the cap worked out from the current buildings, both taken
 * afresh on each run.
 */
#include "game/systems/economy/UnitsPanelSystem.h"

#include "game/controllers/hud/UnitsPanelController.h"
#include "game/utils/Army.h"
#include "game/utils/Buildings.h"

namespace Game {

UnitsPanelSystem::UnitsPanelSystem(Contexts& contexts, const GameSettings& gameSettings,
                                   Handle<UnitsPanelController> unitsPanelController)
    : _gameSettings(gameSettings),
      _unitsPanelController(unitsPanelController),
      _soldierGroup(contexts.game.GetGroup(kEnlistedSoldiers.AllOf(GameMatcher::Inited))),
      _buildingGroup(contexts.game.GetGroup(kBuildings)) {}

void UnitsPanelSystem::Execute() {
    _unitsPanelController->SetValue(_soldierGroup.count(), SoldierCap(_gameSettings, _buildingGroup));
}

}  // namespace Game
