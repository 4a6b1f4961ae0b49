// Judges the level. A win or a loss that has held for the game-over delay is recorded and shown, once. It also owns the
// game clock, which stands still while the settings are open and after the outcome.
#pragma once

#include "game/world/System.h"

namespace engine {
class Toggle;
}

namespace Game {

class LosePopUpController;
class SettingPopUpController;
class SurvivedPopUpController;
class WinPopUpController;
struct EndlessModeSettings;
struct GameSettings;
struct LevelData;

class GameOverSystem : public System {
public:
    GameOverSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings,
                   const EndlessModeSettings& endlessModeSettings, Handle<WinPopUpController> winPopUpController,
                   Handle<LosePopUpController> losePopUpController,
                   Handle<SurvivedPopUpController> survivedPopUpController, Handle<Toggle> bannerToggle);

    void Execute() override;

private:
    bool IsSetUp() const;
    bool IsLose() const;
    bool IsWin() const;
    bool AllWavesSpawned() const;
    bool OutcomeReached() const;

    void HidePopUps();
    void ShowOutcome();
    void ShowWin();
    void RecordEndlessRun(float time);

    GameContext& _context;
    LevelData& _levelData;
    const GameSettings& _gameSettings;
    const EndlessModeSettings& _endlessModeSettings;
    Handle<WinPopUpController> _winPopUpController;
    Handle<LosePopUpController> _losePopUpController;
    Handle<SurvivedPopUpController> _survivedPopUpController;
    Handle<Toggle> _bannerToggle;
    GameGroup _enemyGroup;
    Handle<SettingPopUpController> _settingPopUpController;
};

}  // namespace Game
