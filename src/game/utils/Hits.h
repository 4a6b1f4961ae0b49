// Hitting a unit or a building.
#pragma once

#include "game/components/Components.h"

namespace Game {

// The hits of a frame are applied together by UnitTakeDamageSystem; one queued after its turn is lost.
inline void QueueHit(GameEntity victim, int damage) {
    if (!victim.hasDamage()) victim.AddDamage({});
    victim.damage().hits.push_back(damage);
}

}  // namespace Game
