/*
 * Adds to the level's duration through LevelManager on each Execute, endless or not. The timer
 * display is active and fed that value only while an endless enemy spawner exists.
 */
#include "game/systems/level/TimerSystem.h"

#include "game/controllers/hud/TimerController.h"
#include "game/managers/LevelManager.h"

namespace Game {

TimerSystem::TimerSystem(Contexts& contexts, Handle<TimerController> timerController)
    : _timerController(timerController), _endlessGroup(contexts.game.GetGroup(GameMatcher::EndlessEnemySpawner)) {}

void TimerSystem::Execute() {
    const float duration = LevelManager::instance->AddLevelDuration();
    const bool endless = !_endlessGroup.empty();
    _timerController->object().SetActive(endless);
    if (endless) _timerController->SetValue(duration);
}

}  // namespace Game
