/*
 * Moves the device's listener to this object on activation and every frame; without a device,
 * nothing happens.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioListener::Listen() const {
    if (const auto& device = Audio::current().device()) {
        device->PlaceListener(object().position(), object().forward(), object().up());
    }
}

}  // namespace engine
