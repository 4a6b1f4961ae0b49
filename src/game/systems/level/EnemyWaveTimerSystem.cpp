/*
 * Shows the whole seconds left until the nearest wave that has not started, as long as they are
 * within the configured maximum. Whether the widget is active is the only memory between runs, and
 * it tells when a countdown has just ended.
 */
#include "game/systems/level/EnemyWaveTimerSystem.h"

#include <algorithm>
#include <limits>

#include "game/controllers/hud/EnemyWaveTimerController.h"
#include "game/utils/Sounds.h"

namespace Game {

namespace {

// The largest int stands for no wave to wait for, which is above any ordinary maximum and so hides
// the timer.
int SecondsToNextWave(GameContext& context) {
    int left = std::numeric_limits<int>::max();
    if (!context.hasEnemySpawner() || !context.enemySpawner().showTimer) return left;
    const EnemySpawner& spawner = context.enemySpawner();
    for (const EnemyWave& wave : spawner.enemyWaves) {
        const float wait = wave.startTime - spawner.timer;
        // Rounding up shows 3 for a wait of 2.3 and keeps the countdown from reaching 0 while a
        // wave is still to come.
        if (wait > 0) left = std::min(left, CeilToInt(wait));
    }
    return left;
}

}  // namespace

EnemyWaveTimerSystem::EnemyWaveTimerSystem(Contexts& contexts,
                                           Handle<EnemyWaveTimerController> enemyWaveTimerController,
                                           const GameSettings& gameSettings)
    : _contexts(contexts), _enemyWaveTimerController(enemyWaveTimerController), _gameSettings(gameSettings) {}

void EnemyWaveTimerSystem::Execute() {
    SceneObject& widget = _enemyWaveTimerController->object();
    const int left = SecondsToNextWave(_contexts.game);
    if (left <= _gameSettings.showEnemyWaveTimerMaxValue) {
        widget.SetActive(true);
        _enemyWaveTimerController->SetValue(left);
    } else if (widget.active()) {
        RequestSound(_contexts.game, _gameSettings.enemyWaveSound, _gameSettings.enemyWaveSoundBaseVolume);
        widget.SetActive(false);
    }
}

}  // namespace Game
