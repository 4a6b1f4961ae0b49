// Sounds that belong to a movement, such as a footfall or a creaking door.
#pragma once

#include <string_view>

#include "content/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimationController.h"

namespace content {

// Plays the clip where the animated object is, at the player's volume, each time the animation passes the marker.
void PlayAtMarker(AnimationController& animation, std::string_view marker, AudioClipRef clip, float volume);

}  // namespace content
