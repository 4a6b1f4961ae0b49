// Applies the player's sound volume to an audio source.
#pragma once

#include "game/controllers/audio/VolumeController.h"

namespace Game {

class SoundController : public VolumeController {
public:
    explicit SoundController(VolumeControllerFields fields) : VolumeController(fields, SavedKeys::kSoundsVolume) {}
};

}  // namespace Game
