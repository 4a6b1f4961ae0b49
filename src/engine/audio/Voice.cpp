/*
 * Plays a clip through one OpenAL source, either from a single whole buffer or from a queue of
 * eight small ones. For the queue, Advance must be called regularly: it takes back the buffers
 * already heard, and QueueSpareBuffers refills them through FillNext.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace engine {
namespace {

constexpr float kStreamedFromSeconds = 10;
// Eight buffers of a quarter second each keep about two seconds decoded ahead.
constexpr int kStreamBuffersPerSecond = 4;

}  // namespace

Voice::Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip, bool loop)
    : _device(std::move(device)), _loop(loop) {
    if (clip.length() >= kStreamedFromSeconds) _stream.emplace(clip.file());
    const unsigned whole = _stream ? 0 : _device->BufferOf(clip);
    alGenSources(1, &_source);
    if (_source == 0) return;

    // Relative to the listener, at the default position of zero, the sound is equally loud
    // everywhere until Place is called.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (_stream) {
        alGenBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
        _spareBuffers.assign(_streamBuffers.begin(), _streamBuffers.end());
        QueueSpareBuffers();
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole));
        // A stream loops in FillNext instead: this flag would repeat the queued pieces and never
        // report them as processed.
        alSourcei(_source, AL_LOOPING, loop);
    }
}

Voice::~Voice() {
    if (_source == 0) return;
    // The source goes first, because OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::SetVolume(float volume) {
    alSourcef(_source, AL_GAIN, volume);
}

void Voice::Place(Vec3 position, float minDistance) {
    const Vec3 at = AudioDevice::ToDeviceAxes(position);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcefv(_source, AL_POSITION, &at.x);
    alSourcef(_source, AL_REFERENCE_DISTANCE, minDistance);
}

void Voice::Start() {
    alSourcePlay(_source);
}

bool Voice::Advance() {
    // Read first: a source that runs dry after its buffers were taken back would play them over again.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    if (!_stream) return playing;

    for (int done = Query(AL_BUFFERS_PROCESSED); done > 0; --done) {
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    }
    QueueSpareBuffers();
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) Start();
    return true;
}

void Voice::QueueSpareBuffers() {
    // A buffer leaves the spare list only once filled and queued, so one that got no sound stays
    // for a later try.
    while (!_spareBuffers.empty() && FillNext(_spareBuffers.back())) {
        alSourceQueueBuffers(_source, 1, &_spareBuffers.back());
        _spareBuffers.pop_back();
    }
}

bool Voice::FillNext(unsigned buffer) {
    const int frames = _stream->rate() / kStreamBuffersPerSecond;
    if (AudioDevice::Fill(buffer, *_stream, frames)) return true;
    if (!_loop) return false;
    // One rewind and one more try, so a file that yields nothing ends the voice rather than
    // looping here forever.
    _stream->Rewind();
    return AudioDevice::Fill(buffer, *_stream, frames);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace engine
