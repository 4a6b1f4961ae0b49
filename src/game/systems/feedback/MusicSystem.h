// Fades the level's music out while a win or a loss holds and back in when play goes on, in real time and never above
// the player's music volume.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/data/LevelData.h"
#include "game/settings/GameSettings.h"
#include "game/world/System.h"

namespace Game {

class MusicSystem : public System {
public:
    MusicSystem(const LevelData& levelData, const GameSettings& gameSettings, Handle<AudioSource> musicAudioSource);

    void Initialize() override;
    void Execute() override;

private:
    const LevelData& _levelData;
    const GameSettings& _gameSettings;
    Handle<AudioSource> _musicAudioSource;
    float _maxVolume = 0;
};

}  // namespace Game
