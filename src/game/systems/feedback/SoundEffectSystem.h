// Plays each requested sound once, on a pooled source and at the player's volume.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Pool.h"
#include "game/world/System.h"

namespace Game {

class SoundEffectSystem : public ReactiveSystem {
public:
    explicit SoundEffectSystem(GameContext& context);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    void Play(const SoundEffect& request, float soundsVolume);
    void ReturnFinishedSources();

    Pool<Handle<AudioSource>> _audioSourcesPool;
    std::vector<Handle<AudioSource>> _playedAudioSources;
};

}  // namespace Game
