/*
 * Sets up new revive effects, then advances the timer of each shown one against the duration
 * stored in that effect, so bursts begun at different times end independently.
 */
#include "game/systems/feedback/ReviveEffectSystem.h"

#include "game/utils/ShownObjects.h"

namespace Game {

ReviveEffectSystem::ReviveEffectSystem(GameContext& context)
    : _notInitedEffectGroup(context.GetGroup(NotInited(GameMatcher::ReviveEffect))),
      _effectGroup(context.GetGroup(Shown(GameMatcher::ReviveEffect))) {}

void ReviveEffectSystem::Execute() {
    InitShownObjects(_notInitedEffectGroup);
    for (GameEntity entity : _effectGroup) {
        ReviveEffect& effect = entity.reviveEffect();
        AdvanceTimedEffect(entity, effect.timer, effect.duration);
    }
}

}  // namespace Game
