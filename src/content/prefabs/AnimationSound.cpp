/*
 * Gives an animated object a spatial sound source and plays a clip through it whenever the
 * animation reports a given marker.
 */
#include "content/prefabs/AnimationSound.h"

#include "game/controllers/audio/SoundController.h"
#include "game/effects/SoundAnimationEvents.h"
#include "game/utils/Sounds.h"

namespace content {

void PlayAtMarker(AnimationController& animation, std::string_view marker, AudioClipRef clip, float volume) {
    SceneObject& object = animation.object();
    auto& source = object.Add<AudioSource>(
        AudioSourceFields{._volume = volume, ._spatial = true, ._minDistance = kFullVolumeDistance});
    object.Add<SoundController>(VolumeControllerFields{._audioSource = source});
    auto& sounds = object.Add<SoundAnimationEvents>(source);
    // Keeps its own copy of the marker's name, since the characters behind the view may be gone
    // when the animation gets there.
    animation.markerPassed.Add(sounds, [&sounds, clip, wanted = std::string(marker)](std::string_view passed) {
        if (passed == wanted) sounds.Play(clip);
    });
}

}  // namespace content
