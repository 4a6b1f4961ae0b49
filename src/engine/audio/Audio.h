// Holds the device that sound comes out of. Without one the game runs silent, and sources keep time all the same.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Facility.h"

namespace engine {

class AudioDevice;

class Audio : public Facility<Audio> {
public:
    // Takes the machine's speakers, or logs that there are none.
    void UseSpeakers(std::shared_ptr<AudioDevice> speakers);
    void SetPaused(bool paused);

    const std::shared_ptr<AudioDevice>& device() const { return _device; }
    void setDevice(std::shared_ptr<AudioDevice> device) { _device = std::move(device); }

private:
    std::shared_ptr<AudioDevice> _device;
};

}  // namespace engine
