/*
 * Places a new hit effect on its target and starts its particles, then follows the target until
 * the time is up or the target is gone. The spot is kept as an offset in the target's own space,
 * so it turns with the target.
 */
#include "game/systems/feedback/HitEffectSystem.h"

#include "engine/render/ParticlePlayer.h"
#include "game/utils/ShownObjects.h"

namespace Game {
namespace {

void FollowTarget(GameEntity entity) {
    const HitEffect& effect = entity.hitEffect();
    if (effect.target) {
        ObjectOf(entity)->setPosition(effect.target->TransformPoint(effect.offset));
    } else {
        GiveUpObject(entity);
    }
}

void Start(GameEntity entity) {
    // Placing comes before playing, so that no particles start at the spot where the object was
    // created.
    FollowTarget(entity);
    if (const auto particles = ObjectOf(entity)->Get<ParticlePlayer>()) particles->Play();
}

}  // namespace

HitEffectSystem::HitEffectSystem(GameContext& context)
    : _notInitedEffectGroup(context.GetGroup(NotInited(GameMatcher::HitEffect))),
      _effectGroup(context.GetGroup(Shown(GameMatcher::HitEffect))) {}

void HitEffectSystem::Execute() {
    InitShownObjects(_notInitedEffectGroup, Start);
    for (GameEntity entity : _effectGroup) {
        HitEffect& effect = entity.hitEffect();
        if (AdvanceTimedEffect(entity, effect.timer, effect.duration)) FollowTarget(entity);
    }
}

}  // namespace Game
