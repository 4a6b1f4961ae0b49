/*
 * Derives a clip's length from its sound file: 66150 frames at 44100 Hz give 1.5 seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"

namespace engine {

AudioClipRef AudioClip::Load(const std::filesystem::path& file) {
    const SoundFile sound(file);
    return std::make_shared<AudioClip>(file, static_cast<float>(sound.frames()) / static_cast<float>(sound.rate()));
}

}  // namespace engine
