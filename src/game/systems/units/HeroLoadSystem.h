// Gives the hero its object and its health once the level is ready.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class HeroLoadSystem : public System {
public:
    HeroLoadSystem(GameContext& context, const GameSettings& settings);

    void Execute() override;

private:
    GameContext& _context;
    const GameSettings& _settings;
};

}  // namespace Game
