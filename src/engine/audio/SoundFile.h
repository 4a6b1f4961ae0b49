// Decodes a sound file, piece by piece. A frame is one sample for each channel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace engine {

class SoundFile {
public:
    // Throws an error that names the file if it is missing or holds no mono or stereo sound.
    explicit SoundFile(const std::filesystem::path& file);

    int channels() const { return _channels; }
    int rate() const { return _rate; }
    std::int64_t frames() const { return _frames; }

    // The next frames, interleaved: fewer than asked for at the end of the file, and none after it.
    std::vector<float> Read(std::int64_t frames);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _rate = 0;
    std::int64_t _frames = 0;
};

}  // namespace engine
