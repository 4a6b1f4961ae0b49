/*
 * Takes the level entity through its start over several runs: first its object is requested, then
 * nothing happens until that object is displaying, and then the level is started and marked as
 * inited. That mark ends the work, so the stock and the tutorial are set up once per level entity.
 */
#include "game/systems/level/LevelLoadSystem.h"

#include "engine/core/Log.h"
#include "game/managers/LevelManager.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/ShownObjects.h"

namespace Game {
namespace {

constexpr int kTutorialLevelId = 0;
constexpr int kAdvancedTutorialLevelId = 10;

// Both tutorials are reset before they run, so playing the level again starts its tutorial from
// the beginning. Other levels start none.
void StartTutorial(int levelId) {
    if (levelId == kTutorialLevelId) {
        TutorialManager::instance->ResetTutorial();
        TutorialManager::instance->RunTutorial();
    } else if (levelId == kAdvancedTutorialLevelId) {
        TutorialManager::instance->ResetAdvancedTutorial();
        TutorialManager::instance->RunAdvancedTutorial();
    }
}

}  // namespace

LevelLoadSystem::LevelLoadSystem(GameContext& context, const GameSettings& settings, LevelData& levelData)
    : _context(context), _settings(settings), _levelData(levelData) {}

void LevelLoadSystem::Execute() {
    const GameEntity level = _context.levelEntity();
    if (!level || level.isInited() || LevelManager::instance->leaving()) return;
    if (!level.hasAddressablesAsset()) {
        RequestLevel(level);
    } else if (IsDisplaying(level)) {
        StartLevel(level);
    }
}

void LevelLoadSystem::RequestLevel(GameEntity level) {
    const int id = level.level().id;
    // The id is the index into the list of levels: with three levels, 0 to 2 are valid.
    if (id >= 0 && id < std::ssize(_settings.levels)) {
        RequestObject(level, _settings.levels[id]);
    } else {
        Log::Error("[LevelLoadSystem] There is no level with the id {}", id);
        // Without a valid id there is no object to wait for, so the level is given up.
        LevelManager::instance->UnloadLevel();
    }
}

void LevelLoadSystem::StartLevel(GameEntity level) {
    // The stock is filled before the level is marked as inited, so whatever waits for that mark
    // finds it there.
    _levelData.resources = _settings.startedResources;
    level.setInited(true);
    StartTutorial(level.level().id);
}

}  // namespace Game
