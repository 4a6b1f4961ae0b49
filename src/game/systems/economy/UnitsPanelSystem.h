// Shows the soldiers on the field over the soldier cap.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class UnitsPanelController;

class UnitsPanelSystem : public System {
public:
    UnitsPanelSystem(Contexts& contexts, const GameSettings& gameSettings,
                     Handle<UnitsPanelController> unitsPanelController);

    void Execute() override;

private:
    const GameSettings& _gameSettings;
    Handle<UnitsPanelController> _unitsPanelController;
    GameGroup _soldierGroup;
    GameGroup _buildingGroup;
};

}  // namespace Game
