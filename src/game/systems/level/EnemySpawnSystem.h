// Runs the wave clock and lets the enemies of every started wave in, each with an arrow that points it out. In endless
// mode a wave that has been spawned in full makes way for the next.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class EnemySpawnSystem : public System {
public:
    EnemySpawnSystem(GameContext& context, const GameSettings& gameSettings);

    void Execute() override;

private:
    // Returns whether the wave still had enemies to come.
    bool Advance(EnemyWave& wave, float spawnRange);
    void Spawn(const UnitSettings& settings, Vec3 position);

    GameContext& _context;
    const GameSettings& _gameSettings;
};

}  // namespace Game
