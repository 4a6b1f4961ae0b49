// Turns the buildings' production requests into soldiers and generals, restarts the repeating ones when the stock and
// the caps allow, and keeps every production button up to date.
#pragma once

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class SoldierProductionSystem : public System {
public:
    SoldierProductionSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings);

    void Execute() override;

private:
    // The places left under each cap.
    struct Room {
        int soldiers = 0;
        int generals = 0;
    };

    void Advance(GameEntity building);
    void Spawn(const SoldierProduction& request);
    Room CountRoom() const;
    bool CanStart(const UnitSettings& unit, const Room& room) const;
    void ResumeRepeats(Room& room);
    void RefreshButtons(GameEntity building, const Room& room) const;
    void DropCancelledWaits();

    GameContext& _context;
    LevelData& _levelData;
    const GameSettings& _gameSettings;
    GameGroup _soldierProductionGroup;
    GameGroup _soldierGroup;
    GameGroup _generalGroup;
    GameGroup _buildingGroup;
};

}  // namespace Game
