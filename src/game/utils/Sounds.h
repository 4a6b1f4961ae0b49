// Asking for a sound of the battle. It plays at its target, or without a position when there is none.
#pragma once

#include <span>

#include "game/world/Contexts.h"

namespace Game {

// A sound with a position starts to fade this far from the listener.
inline constexpr float kFullVolumeDistance = 10;

// Settings may leave a sound out: without a clip nothing is asked for.
void RequestSound(GameContext& context, const AudioClipRef& clip, float volume, Handle<SceneObject> target = {});
void RequestRandomSound(GameContext& context, std::span<const AudioClipRef> clips, float volume,
                        Handle<SceneObject> target = {});

}  // namespace Game
