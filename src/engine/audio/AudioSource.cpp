/*
 * Keeps two records of a playing: `_endTime` on the unscaled clock answers isPlaying, while
 * `_voice` makes the sound. Play sets both and Stop clears both. OnFrame moves and feeds the
 * voice, and drops it once it has finished.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/core/Clock.h"

namespace engine {

AudioSource::AudioSource(AudioSourceFields fields) : AudioSourceFields(std::move(fields)) {}

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!_clip || !activeAndEnabled()) return;
    // Set before the device is looked up, so timing holds without sound: a 2 s clip begun at 5
    // ends at 7.
    _endTime = _loop ? std::numeric_limits<double>::infinity() : Clock::current().unscaledTime() + _clip->length();

    const auto& device = Audio::current().device();
    if (!device) return;
    _voice = std::make_unique<Voice>(device, *_clip, _loop);
    _voice->SetVolume(_volume);
    PlaceVoice();
    _voice->Start();
}

void AudioSource::Stop() {
    _endTime = 0;
    _voice.reset();
}

bool AudioSource::isPlaying() const {
    return Clock::current().unscaledTime() < _endTime;
}

void AudioSource::setVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) _voice->SetVolume(_volume);
}

void AudioSource::OnActivate() {
    if (_playOnActivate) Play();
}

void AudioSource::OnFrame() {
    if (!_voice) return;
    PlaceVoice();
    if (!_voice->Advance()) _voice.reset();
}

void AudioSource::PlaceVoice() {
    if (_spatial) _voice->Place(object().position(), _minDistance);
}

}  // namespace engine
