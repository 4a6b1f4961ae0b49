// Applies the player's music volume to an audio source.
#pragma once

#include "game/controllers/audio/VolumeController.h"

namespace Game {

class MusicController : public VolumeController {
public:
    explicit MusicController(VolumeControllerFields fields) : VolumeController(fields, SavedKeys::kMusicVolume) {}
};

}  // namespace Game
