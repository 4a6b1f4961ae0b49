/*
 * Opens a sound file with libsndfile and reads it as floats. The constructor checks channels and
 * length before it stores them, and Read and Rewind share the file's one position.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <stdexcept>

namespace engine {
namespace {

// A file that was cut short claims an endless length.
constexpr std::int64_t kMaxSeconds = 3600;

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& file) : _file(nullptr, sf_close) {
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("{}: cannot read the sound: {}", file.string(), reason));
    };
    SF_INFO info{};
    _file.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!_file) throw failure(sf_strerror(nullptr));
    if (info.channels > 2) throw failure("it is neither mono nor stereo");
    // The limit is compared in frames: at 44100 a second it is 158,760,000.
    if (info.frames <= 0 || info.frames > kMaxSeconds * info.samplerate) throw failure("it is empty or cut short");
    _channels = info.channels;
    _rate = info.samplerate;
    _frames = info.frames;
}

std::vector<float> SoundFile::Read(std::int64_t frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames * _channels));
    // The count returned is in whole frames, so 100 stereo frames leave 200 samples, and none at
    // the end leaves an empty vector.
    samples.resize(static_cast<std::size_t>(sf_readf_float(_file.get(), samples.data(), frames) * _channels));
    return samples;
}

void SoundFile::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace engine
