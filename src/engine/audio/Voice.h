// One playing of a clip on the device, which ends with this object. A long clip is decoded a little ahead of what is
// heard, so that starting the music costs neither a hitch nor the memory of all its samples.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"

namespace engine {

class Voice {
public:
    // When the device has no voice to spare, this one stays silent and is finished from the start.
    Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float volume);
    // Full volume up to `minDistance` from the listener, falling inversely with the distance beyond.
    void Place(Vec3 position, float minDistance);
    void Start();

    // Keeps a long clip supplied. Returns false once the voice has finished.
    bool Advance();

private:
    void QueueSpareBuffers();
    bool FillNext(unsigned buffer);
    int Query(int property) const;

    std::shared_ptr<AudioDevice> _device;
    unsigned _source = 0;
    bool _loop;
    std::optional<SoundFile> _stream;
    std::array<unsigned, 8> _streamBuffers{};
    std::vector<unsigned> _spareBuffers;
};

}  // namespace engine
