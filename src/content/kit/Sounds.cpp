/*
 * Adds sounds to a screen and ties them to its appearance and its clicks. The listeners hold the
 * source by reference, so it must outlive them.
 */
#include "content/kit/Sounds.h"

#include "content/kit/Appearance.h"
#include "engine/ui/Button.h"
#include "game/controllers/audio/SoundController.h"

namespace content::kit {

AudioSource& AddSound(SceneObject& parent, AudioClipRef clip, float volume) {
    SceneObject& object = parent.AddChild("Sound");
    AudioSource& source = object.Add<AudioSource>(AudioSourceFields{._clip = std::move(clip), ._volume = volume});
    object.Add<SoundController>(VolumeControllerFields{._audioSource = source});
    return source;
}

void PlayWhenShown(SceneObject& screen, AudioSource& sound) {
    screen.Add<Appearance>().shown.Bind([&sound] { sound.Play(); });
}

// Hidden buttons are included, but those added after this walk are not, so call it once the screen
// is built.
void SoundClicks(SceneObject& screen, AudioSource& sound) {
    screen.Walk(Search::IncludeInactive, [&sound](const SceneObject& object) {
        const Handle<Button> button = object.name() == "Face" ? object.GetInAncestors<Button>() : nullptr;
        if (button) button->click.Bind([&sound] { sound.Play(); });
    });
}

}  // namespace content::kit
