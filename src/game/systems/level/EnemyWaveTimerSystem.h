// Counts down the last seconds before a wave, and sounds the horn when the countdown goes away.
#pragma once

#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class EnemyWaveTimerController;

class EnemyWaveTimerSystem : public System {
public:
    EnemyWaveTimerSystem(Contexts& contexts, Handle<EnemyWaveTimerController> enemyWaveTimerController,
                         const GameSettings& gameSettings);

    void Execute() override;

private:
    Contexts& _contexts;
    Handle<EnemyWaveTimerController> _enemyWaveTimerController;
    const GameSettings& _gameSettings;
};

}  // namespace Game
