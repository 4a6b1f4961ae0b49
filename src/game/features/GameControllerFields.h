// What the level scene hands to its systems.
#pragma once

#include "engine/core/Handle.h"
#include "game/Prelude.h"

namespace engine {
// Names are enough here, since the struct below holds only handles and pointers; code that reaches
// into one of these types needs its full header.
class AudioSource;
class Joystick;
class SceneObject;
class Toggle;
class UiRect;
}  // namespace engine

namespace Game {

class EnemyWaveTimerController;
class LosePopUpController;
class ResourcesPanelController;
class SurvivedPopUpController;
class TimerController;
class UnitsPanelController;
class WinPopUpController;
struct EndlessModeSettings;
struct GameSettings;
struct RenderingSettings;

struct GameControllerFields {
    Handle<Joystick> _joystick;
    // Null by default, yet GameSystems and RenderingSystems dereference it while they are being
    // constructed, so it must be set before either is built.
    const GameSettings* _gameSettings = nullptr;
    // RenderingSystems dereferences this and _renderingSettings in its constructor, so neither may
    // still be null by then.
    const EndlessModeSettings* _endlessModeSettings = nullptr;
    const RenderingSettings* _renderingSettings = nullptr;
    Handle<UiRect> _enemyTrackArrowsRoot;
    Handle<UiRect> _effectRoot;  // holds the flying icons and the health bars
    Handle<ResourcesPanelController> _resourcesPanelController;
    Handle<UnitsPanelController> _unitsPanelController;
    Handle<SceneObject> _loader;
    Handle<EnemyWaveTimerController> _enemyWaveTimerController;
    Handle<WinPopUpController> _winPopUpController;
    Handle<LosePopUpController> _losePopUpController;
    Handle<SurvivedPopUpController> _survivedPopUpController;
    Handle<AudioSource> _musicAudioSource;
    Handle<TimerController> _timerController;
    // Goes to both BannerToggleSystem and GameOverSystem.
    Handle<Toggle> _bannerToggle;
};

}  // namespace Game
