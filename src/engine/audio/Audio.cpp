/*
 * Keeps the shared sound device and passes pausing on to it; with no device, pausing does nothing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

void Audio::UseSpeakers(std::shared_ptr<AudioDevice> speakers) {
    _device = std::move(speakers);
    if (!_device) Log::Warning("No sound device could be opened, so the game runs silent.");
}

void Audio::SetPaused(bool paused) {
    if (_device) _device->SetPaused(paused);
}

}  // namespace engine
