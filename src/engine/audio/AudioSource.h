// Plays one clip at a time, in real time, either from its object's position or equally loud everywhere. It stops when
// its object is deactivated.
#pragma once

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

struct AudioSourceFields {
    AudioClipRef _clip{};
    float _volume = 1;
    bool _loop = false;
    bool _playOnActivate = false;
    bool _spatial = false;
    // A spatial source is at full volume this near to the listener, and at half twice as far away.
    float _minDistance = 1;
};

class AudioSource : public Component, AudioSourceFields {
public:
    explicit AudioSource(AudioSourceFields fields = {});
    ~AudioSource() override;

    // Starts the clip from its beginning. Does nothing without a clip, or while inactive.
    void Play();
    void Stop();
    // True for the length of the clip, with or without a device.
    bool isPlaying() const;

    float volume() const { return _volume; }
    void setVolume(float volume);

    // A change of these two is meant for the next `Play`.
    const AudioClipRef& clip() const { return _clip; }
    void setClip(AudioClipRef clip) { _clip = std::move(clip); }
    bool spatial() const { return _spatial; }
    void setSpatial(bool spatial) { _spatial = spatial; }

protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override { Stop(); }

private:
    void PlaceVoice();

    double _endTime = 0;
    std::unique_ptr<Voice> _voice;
};

}  // namespace engine
