/*
 * Queues damage on a victim and, for a unit, spawns the hit effect at an offset from its body.
 */
#include "game/utils/Hits.h"

#include "game/utils/Fighters.h"

namespace Game {

void LandHit(GameContext& context, GameEntity victim, int damage) {
    // This must be tested before QueueHit, which adds the Damage that marks later hits.
    if (victim.hasUnit() && !victim.hasDamage()) {
        const UnitSettings& settings = UnitSettingsOf(victim);
        const Handle<SceneObject> body = ObjectOf(victim);
        CreateShownEntity(context, settings.hitEffectAssetReference, body->TransformPoint(settings.hitEffectOffset))
            .AddHitEffect({.target = body, .offset = settings.hitEffectOffset, .duration = settings.hitEffectDuration});
    }
    QueueHit(victim, damage);
}

}  // namespace Game
