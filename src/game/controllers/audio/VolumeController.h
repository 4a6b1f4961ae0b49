// Keeps an audio source at its designed volume times a factor that the player has saved.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"
#include "game/data/SavedKeys.h"

namespace Game {

struct VolumeControllerFields {
    Handle<AudioSource> _audioSource;
};

class VolumeController : public Component, protected VolumeControllerFields {
protected:
    VolumeController(VolumeControllerFields fields, std::string_view key) : VolumeControllerFields(fields), _key(key) {}

private:
    // Not left to the first frame, in which a muted source would be heard.
    void OnWake() override {
        _baseVolume = _audioSource->volume();
        OnFrame();
    }
    void OnFrame() override { _audioSource->setVolume(_baseVolume * SavedKeys::ReadVolume(_key)); }

    std::string_view _key;
    float _baseVolume = 0;
};

}  // namespace Game
