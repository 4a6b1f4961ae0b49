// Lets the events of an animation play sounds.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace Game {

class SoundAnimationEvents : public Component {
public:
    explicit SoundAnimationEvents(Handle<AudioSource> audioSource) : _audioSource(audioSource) {}

    void Play(AudioClipRef clip) {
        _audioSource->setClip(std::move(clip));
        _audioSource->Play();
    }

private:
    Handle<AudioSource> _audioSource;
};

}  // namespace Game
