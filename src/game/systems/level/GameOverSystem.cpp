/*
 * Checks each run whether the level is won or lost and lets a timer in the shared level data grow
 * while either holds. When the timer reaches the delay, the result is saved and the matching
 * pop-up is shown; from the next run on, the clock is frozen and the judging is skipped.
 * ReviveSystem sets the same timer back to 0, which lets the game run again and hides the pop-ups.
 */
#include "game/systems/level/GameOverSystem.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/controllers/popups/LosePopUpController.h"
#include "game/controllers/popups/SettingPopUpController.h"
#include "game/controllers/popups/SurvivedPopUpController.h"
#include "game/controllers/popups/WinPopUpController.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/LevelManager.h"
#include "game/settings/GameSettings.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

// Three stars need a castle with no damage at all; 0.3 gives two, and 0.5 or more gives one.
int StarsFor(float castleDamage) {
    return castleDamage == 0 ? 3 : castleDamage < 0.5f ? 2 : 1;
}

}  // namespace

GameOverSystem::GameOverSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings,
                               const EndlessModeSettings& endlessModeSettings,
                               Handle<WinPopUpController> winPopUpController,
                               Handle<LosePopUpController> losePopUpController,
                               Handle<SurvivedPopUpController> survivedPopUpController, Handle<Toggle> bannerToggle)
    : _context(context),
      _levelData(levelData),
      _gameSettings(gameSettings),
      _endlessModeSettings(endlessModeSettings),
      _winPopUpController(winPopUpController),
      _losePopUpController(losePopUpController),
      _survivedPopUpController(survivedPopUpController),
      _bannerToggle(bannerToggle),
      _enemyGroup(context.GetGroup(kLivingEnemies)),
      _settingPopUpController(Scene::current().Find<SettingPopUpController>(Search::IncludeInactive)) {}

void GameOverSystem::Execute() {
    // Before the level, the hero and the castle are all inited, a missing castle or hero could be
    // taken for a loss.
    if (!IsSetUp()) return;
    const bool frozen = _settingPopUpController->activeAndEnabled() || OutcomeReached();
    // The time scale is written on every run, so closing the settings is enough to set the game
    // going again.
    Clock::current().setTimeScale(frozen ? 0 : 1);
    // A level that is being taken apart loses its enemies, which must not count as a win.
    if (frozen || LevelManager::instance->leaving()) return;

    // The timer falls back to 0 as soon as neither outcome holds, so separate short spells do not
    // add up.
    _levelData.gameOverTimer = IsWin() || IsLose() ? _levelData.gameOverTimer + DeltaTime() : 0;
    OutcomeReached() ? ShowOutcome() : HidePopUps();
}

bool GameOverSystem::IsSetUp() const {
    return _context.levelEntity().isInited() && _context.heroEntity().isInited() && _context.castleEntity().isInited();
}

bool GameOverSystem::IsLose() const {
    return _context.heroEntity().hasDeath() || !_context.castleEntity().isConstructed();
}

// A loss takes precedence: a hero who dies along with the last enemy has not won. Level 0 is won
// by the saved tutorial step instead of by its waves.
bool GameOverSystem::IsWin() const {
    if (IsLose()) return false;
    if (LevelManager::instance->levelId() == 0) {
        return Preferences::current().GetInt(SavedKeys::Tutorial(TutorialStep::KillEnemies)) > 0;
    }
    return AllWavesSpawned() && _enemyGroup.empty();
}

// Without a spawner this is false, so such a level cannot be won by waves. A wave with no units
// counts as spawned.
bool GameOverSystem::AllWavesSpawned() const {
    const auto isSpawned = [](const EnemyWave& wave) {
        return std::ranges::all_of(wave.units, [](const auto& entry) { return entry.spawned >= entry.count; });
    };
    return _context.hasEnemySpawner() && std::ranges::all_of(_context.enemySpawner().enemyWaves, isSpawned);
}

bool GameOverSystem::OutcomeReached() const {
    return _levelData.gameOverTimer >= _gameSettings.gameOverDaley;
}

void GameOverSystem::HidePopUps() {
    _winPopUpController->Hide();
    _losePopUpController->object().SetActive(false);
    _survivedPopUpController->object().SetActive(false);
}

void GameOverSystem::ShowOutcome() {
    if (LevelManager::instance->endlessMode()) {
        const float time = LevelManager::instance->levelDuration();
        // The run is recorded before the pop-up is shown, from the same time that the pop-up gets.
        RecordEndlessRun(time);
        if (IsLose()) {
            _survivedPopUpController->Show(time);
            // Stops the clock in this same run; in the other modes that happens at the start of
            // the next one.
            Clock::current().setTimeScale(0);
        }
    } else if (IsWin()) {
        ShowWin();
    } else {
        _losePopUpController->object().SetActive(true);
    }
    _bannerToggle->setIsOn(false);
}

// Only the stars that the level has never earned before are paid for.
void GameOverSystem::ShowWin() {
    const int stars = StarsFor(_context.level().castleDamage);
    const std::string key = SavedKeys::LevelResult(_context.level().id);
    // With 3 stars now and 1 saved, 2 are paid for. With 2 now and 3 saved, the clamp gives 2, so
    // nothing is paid and the better result stays saved.
    const int newStars = stars - std::clamp(Preferences::current().GetInt(key), 0, stars);
    _winPopUpController->Show(WrappingMultiply(_gameSettings.goldPerStar, newStars), stars);
    if (newStars > 0) Preferences::current().SetInt(key, stars);
}

void GameOverSystem::RecordEndlessRun(float time) {
    Preferences& saved = Preferences::current();
    // A run that does not beat the record can be skipped, since the rewards within the record's
    // time were looked at when it was set.
    if (time <= static_cast<float>(saved.GetInt(SavedKeys::kBestResult))) return;

    for (int i = 0; const EndlessModeSettings::Reward& reward : _endlessModeSettings.rewards) {
        // The key comes from the reward's place in the list, and the index moves on even when a
        // reward is skipped. Reordering the list would tie saved claims to other rewards.
        const std::string key = SavedKeys::EndlessReward(i++);
        if (time < static_cast<float>(reward.time) || saved.GetInt(key) != 0) continue;
        Wallet::Add(reward.currencyType, reward.value);
        // Marks the reward as claimed, so a longer run later does not pay it again.
        saved.SetInt(key, 1);
    }
    // Saved in whole seconds, rounded down: a run of 90.7 is kept as 90.
    saved.SetInt(SavedKeys::kBestResult, FloorToInt(time));
}

}  // namespace Game
