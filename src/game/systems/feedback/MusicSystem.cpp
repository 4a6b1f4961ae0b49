/*
 * Steps the music's volume down while the game-over timer is above zero and up otherwise.
 * Initialize must run first, as it takes the source's own volume as the ceiling.
 */
#include "game/systems/feedback/MusicSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "game/data/SavedKeys.h"

namespace Game {

MusicSystem::MusicSystem(const LevelData& levelData, const GameSettings& gameSettings,
                         Handle<AudioSource> musicAudioSource)
    : _levelData(levelData), _gameSettings(gameSettings), _musicAudioSource(musicAudioSource) {}

void MusicSystem::Initialize() {
    _maxVolume = _musicAudioSource->volume();
}

void MusicSystem::Execute() {
    const float target = _maxVolume * SavedKeys::ReadVolume(SavedKeys::kMusicVolume);
    // The step is a share of the target, so a full fade takes the same time at any volume: a
    // target of 0.5 over 2 seconds moves 0.25 per second.
    const float step = target * Clock::current().unscaledDeltaTime() / _gameSettings.musicSwitchTime;
    const float faded = _musicAudioSource->volume() + (_levelData.gameOverTimer > 0 ? -step : step);
    _musicAudioSource->setVolume(std::clamp(faded, 0.0f, target));
}

}  // namespace Game
