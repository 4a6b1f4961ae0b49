// Hitting a unit or a building.
#pragma once

#include "game/world/Contexts.h"

namespace Game {

// The hits of a frame are applied together by UnitTakeDamageSystem; one queued after its turn is lost.
inline void QueueHit(GameEntity victim, int damage) {
    if (!victim.hasDamage()) victim.AddDamage({});
    victim.damage().hits.push_back(damage);
}

// Queues a blow or a projectile's hit. The first of a frame on a unit also shows its hit effect.
void LandHit(GameContext& context, GameEntity victim, int damage);

}  // namespace Game
