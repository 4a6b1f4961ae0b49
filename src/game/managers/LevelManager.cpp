/*
 * Moves the game between levels and the main menu. LoadLevel and EndlessMode load the level scene,
 * while a restart or a next level stays in it: the shown objects are given up, and InitLevel runs
 * once their group is empty. The blocked flag admits one such transition at a time, and the
 * leaving flag stops a revive while a level is being taken down. InitLevel fills the game context
 * with the new level and hero.
 */
#include "game/managers/LevelManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/data/Campaign.h"
#include "game/data/SavedKeys.h"
#include "game/data/Scenes.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/EndlessWaves.h"
#include "game/utils/ShownObjects.h"

namespace Game {

void LevelManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
}

void LevelManager::LoadLevel(int levelId) {
    _levelId = levelId;
    _endlessMode = false;
    _leaving = false;
    Scene::current().Load(Scenes::kLevel);
}

void LevelManager::EndlessMode() {
    _levelId = Random::current().Pick(_endlessModeSettings->levels);
    _endlessMode = true;
    _leaving = false;
    Scene::current().Load(Scenes::kLevel);
}

void LevelManager::InitLevel() {
    AdvertisementManager::instance->IncrementLevelCounter();
    _levelData.gameOverTimer = 0;
    GameContext& context = Contexts::sharedInstance().game;
    // The context is emptied before the new entities are created; in the other order they would be
    // lost as well.
    context.Reset();
    _levelDuration = 0;
    _revived = false;
    // An endless run leaves the saved campaign position alone and reports no level start.
    if (!_endlessMode) {
        Preferences::current().SetInt(SavedKeys::kLastLevel, _levelId);
        AnalyticsManager::instance->LogLevelStartEvent(_levelId);
    }
    context.CreateEntity().AddLevel({.id = _levelId});
    context.CreateEntity().AddHero(SavedKeys::ReadIndex(SavedKeys::kSelectedHero, _heroCount));
}

void LevelManager::RestartLevel() {
    // The endless flag is not touched on this path, so a restarted endless level remains endless.
    if (BeginTransition()) StartTask(StartWhenReleased(_levelId));
}

void LevelManager::NextLevel() {
    if (BeginTransition()) StartTask(StartWhenReleased(_levelId + 1));
}

void LevelManager::ReturnToCampaignMode() {
    if (!BeginTransition()) return;
    const int next = _levelId + 1;
    Preferences::current().SetInt(SavedKeys::kLastLevel, next);
    Preferences::current().SetInt(SavedKeys::kLastChapter, Campaign::ChapterOf(next));
    // No scene is loaded here. The objects have been given up, and the cleanup that finds none
    // left returns to the main menu; this handler then ends the transition.
    Scene::current().loaded.Add(*this, &LevelManager::OnMainMenuLoaded);
}

void LevelManager::UnloadLevel() {
    // The group has to exist before the next call, whose value() throws on an empty optional.
    CheckAddressablesAssetGroup();
    DestroyAllAddressablesAssets();
}

void LevelManager::CheckAddressablesAssetGroup() {
    // The group is fetched once and kept, since StartWhenReleased goes on watching the same one.
    if (_addressablesAssetGroup) return;
    _addressablesAssetGroup = Contexts::sharedInstance().game.GetGroup(GameMatcher::AddressablesAsset);
}

void LevelManager::DestroyAllAddressablesAssets() {
    _leaving = true;
    for (GameEntity entity : _addressablesAssetGroup.value()) {
        if (IsDisplaying(entity)) GiveUpObject(entity);
    }
}

void LevelManager::Revive() {
    // One revive is allowed per level, as InitLevel clears the flag.
    if (_revived || _leaving) return;
    _revived = true;
    Contexts::sharedInstance().game.CreateEntity().setRevive(true);
}

float LevelManager::AddLevelDuration() {
    // Adds the current frame's time and returns the new total, so calling it twice in a frame
    // would count that frame twice.
    return _levelDuration += DeltaTime();
}

EnemyWave LevelManager::GetEndlessModeEnemyWave(int waveNumber,
                                                std::span<const Handle<SceneObject>> spawnPoints) const {
    return GenerateEndlessWave(*_endlessModeSettings, waveNumber, spawnPoints, Random::current());
}

// A request may come late, from the reward of an advertisement that outlasted the level scene.
bool LevelManager::BeginTransition() {
    if (_blocked || Scene::current().activeIndex() != Scenes::kLevel) return false;
    // Set before the unloading and cleared only when the new level starts or the menu has loaded,
    // so a second request in between is refused.
    _blocked = true;
    UnloadLevel();
    return true;
}

// Routines resume after a frame's cleanup and before the next frame's systems. The new level therefore exists, and has
// asked for its object, before a cleanup can find none left and return to the main menu.
Routine LevelManager::StartWhenReleased(int levelId) {
    co_await Until([this] { return _addressablesAssetGroup->empty(); });
    _blocked = false;
    // This is cleared only now, so no revive can slip in while the old objects are still being
    // released.
    _leaving = false;
    _levelId = levelId;
    InitLevel();
}

void LevelManager::OnMainMenuLoaded(int /*sceneIndex*/) {
    // The handler serves one return only; left in place, it would also run on later scene loads
    // and announce a return each time.
    Scene::current().loaded.Remove(*this);
    _blocked = false;
    StartTask(AnnounceReturn());
}

Routine LevelManager::AnnounceReturn() {
    // The announcement waits a frame, which gives the objects of the new scene time to start
    // listening.
    co_await NextFrame();
    returnToCampaignMode();
}

}  // namespace Game
