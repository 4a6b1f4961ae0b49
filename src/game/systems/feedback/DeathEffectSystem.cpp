/*
 * Sets up new death effects, then advances the timer of each shown one. Every effect carries its
 * own duration, so long and short ones can run side by side.
 */
#include "game/systems/feedback/DeathEffectSystem.h"

#include "game/utils/ShownObjects.h"

namespace Game {

DeathEffectSystem::DeathEffectSystem(GameContext& context)
    : _notInitedEffectGroup(context.GetGroup(NotInited(GameMatcher::DeathEffect))),
      _effectGroup(context.GetGroup(Shown(GameMatcher::DeathEffect))) {}

void DeathEffectSystem::Execute() {
    InitShownObjects(_notInitedEffectGroup);
    for (GameEntity entity : _effectGroup) {
        DeathEffect& effect = entity.deathEffect();
        AdvanceTimedEffect(entity, effect.timer, effect.duration);
    }
}

}  // namespace Game
