/*
 * Makes each sound request an entity of its own.
 */
#include "game/utils/Sounds.h"

#include "engine/core/Random.h"

namespace Game {

void RequestSound(GameContext& context, const AudioClipRef& clip, float volume, Handle<SceneObject> target) {
    if (clip) context.CreateEntity().AddSoundEffect(target, clip, volume);
}

void RequestRandomSound(GameContext& context, std::span<const AudioClipRef> clips, float volume,
                        Handle<SceneObject> target) {
    // An empty list has nothing to pick from; an empty clip that gets picked is dropped by
    // RequestSound.
    if (!clips.empty()) RequestSound(context, Random::current().Pick(clips), volume, target);
}

}  // namespace Game
