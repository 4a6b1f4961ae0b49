// An OpenAL device with its listener and the decoded samples of the short clips that it has played. One is open at a
// time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

class SoundFile;

class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // The machine's speakers, or none if it has none.
    static std::shared_ptr<AudioDevice> OpenDefault();
    // A device that plays only into Render, and only as fast as Render is called.
    static std::shared_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    void PlaceListener(Vec3 position, Vec3 forward, Vec3 up);
    void SetPaused(bool paused);

    // What a loopback device plays in the next seconds, left and right interleaved.
    std::vector<float> Render(float seconds);

    // The name of a buffer that holds the whole clip.
    unsigned BufferOf(const AudioClip& clip);
    // Fills a buffer with the next frames of a file. Returns false at its end.
    static bool Fill(unsigned buffer, SoundFile& file, std::int64_t frames);

    // OpenAL's axes are right-handed.
    static Vec3 ToDeviceAxes(Vec3 v) { return {v.x, v.y, -v.z}; }

private:
    struct Context;

    explicit AudioDevice(std::unique_ptr<Context> context);
    static std::shared_ptr<AudioDevice> From(std::unique_ptr<Context> context);

    std::unique_ptr<Context> _context;
    std::map<std::filesystem::path, unsigned> _buffers;
};

}  // namespace engine
