// The sounds of the screens, at the volume that the player has set.
#pragma once

#include "content/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace content::kit {

// A sound stops when `parent` is hidden, so choose one that stays.
AudioSource& AddSound(SceneObject& parent, AudioClipRef clip, float volume);

void PlayWhenShown(SceneObject& screen, AudioSource& sound);

// Makes every button beneath `screen` that has a face play the sound when clicked.
void SoundClicks(SceneObject& screen, AudioSource& sound);

}  // namespace content::kit
