// Ends every frame of the battle: drops one-frame data, destroys the entities whose work is done and releases the
// objects that were given up. When the level is being left it tears it down and then returns to the main menu.
#pragma once

#include "game/world/System.h"

namespace Game {

class GameCleanupSystem : public System {
public:
    explicit GameCleanupSystem(GameContext& context);

    void Cleanup() override;

private:
    void DropOneFrameData();
    void DestroyFinishedEntities();
    void ReleaseGivenUpObjects();
    void Leave();
    void TearDownLevel();

    GameContext& _context;
    GameGroup _attackingUnitGroup;
    GameGroup _damagedGroup;
    GameGroup _addressablesAssetGroup;
    GameGroup _releasedGroup;
    GameGroup _playedSoundGroup;
    GameGroup _requestGroup;
};

}  // namespace Game
