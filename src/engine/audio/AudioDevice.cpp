/*
 * Opens an OpenAL device, for the speakers or for rendering into memory, and keeps one buffer per
 * sound file played whole. Both ways of opening end in From, which makes the context current; the
 * listener and buffer calls act on that current context, so they need a live AudioDevice.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/SoundFile.h"

namespace engine {

struct AudioDevice::Context {
    ALCdevice* device;
    ALCcontext* context = nullptr;

    // The closing 0 ends the attribute list, so the caller's pairs must come without one.
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // A volley of blows in one frame adds up to more than full scale, and would crackle without the limiter.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
    }
    Context(const Context&) = delete;

    // A context must not be current when it is destroyed, and must be gone before its device
    // closes.
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    return From(std::make_unique<Context>(alcOpenDevice(nullptr), std::vector<ALCint>()));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const std::vector format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    return From(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::shared_ptr<AudioDevice> AudioDevice::From(std::unique_ptr<Context> context) {
    // On failure the Context goes out of scope and closes whatever was opened.
    if (!context->context || !alcMakeContextCurrent(context->context)) return nullptr;
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : _context(std::move(context)) {}

AudioDevice::~AudioDevice() {
    // Runs before `_context` is destroyed, while the buffers' context still exists.
    for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::PlaceListener(Vec3 position, Vec3 forward, Vec3 up) {
    const Vec3 at = ToDeviceAxes(position);
    const std::array orientation{ToDeviceAxes(forward), ToDeviceAxes(up)};
    alListenerfv(AL_POSITION, &at.x);
    // OpenAL reads six floats in a row here: forward, then up.
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void AudioDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_context->device);
}

std::vector<float> AudioDevice::Render(float seconds) {
    const int frames = RoundToInt(seconds * kLoopbackRate);
    // Two samples per frame: half a second is 22050 frames and 44100 floats.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_context->device, samples.data(), frames);
    return samples;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // Keyed by path, so clips of the same file share one buffer and it is decoded once.
    const auto [entry, isNew] = _buffers.try_emplace(clip.file());
    if (isNew) {
        SoundFile file(clip.file());
        alGenBuffers(1, &entry->second);
        Fill(entry->second, file, file.frames());
    }
    return entry->second;
}

bool AudioDevice::Fill(unsigned buffer, SoundFile& file, std::int64_t frames) {
    const std::vector<float> samples = file.Read(frames);
    if (samples.empty()) return false;
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), file.rate());
    return true;
}

}  // namespace engine
