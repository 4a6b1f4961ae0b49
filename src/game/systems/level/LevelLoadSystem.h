// Asks for the level's object and, once it shows, hands out the starting stock and starts the level's tutorial.
#pragma once

#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class LevelLoadSystem : public System {
public:
    LevelLoadSystem(GameContext& context, const GameSettings& settings, LevelData& levelData);

    void Execute() override;

private:
    void RequestLevel(GameEntity level);
    void StartLevel(GameEntity level);

    GameContext& _context;
    const GameSettings& _settings;
    LevelData& _levelData;
};

}  // namespace Game
