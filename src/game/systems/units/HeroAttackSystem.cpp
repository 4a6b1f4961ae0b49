/*
 * Picks the closest living enemy within both the hero's attack range and its attack angle, and
 * starts an attack on it. While an attack is present, this system leaves the target alone.
 */
#include "game/systems/units/HeroAttackSystem.h"

#include "game/utils/Fighters.h"
#include "game/utils/Nearest.h"

namespace Game {

HeroAttackSystem::HeroAttackSystem(GameContext& context)
    : _context(context), _enemyGroup(context.GetGroup(kLivingEnemies)) {}

void HeroAttackSystem::Execute() {
    const GameEntity hero = _context.heroEntity();
    if (!IsAliveAndShown(hero) || hero.hasAttack()) return;

    // Written even when nobody qualifies, which clears an old target.
    hero.unit().target = GetNearestInAttackAngle(hero);
    if (hero.unit().target) StartAttack(hero);
}

GameEntity HeroAttackSystem::GetNearestInAttackAngle(GameEntity hero) const {
    return Nearest(_enemyGroup, [hero](GameEntity enemy) {
        const bool canStrike =
            IsInAttackRange(hero, enemy) && AngleOffFacing(hero, PositionOf(enemy)) <= UnitSettingsOf(hero).attackAngle;
        return canStrike ? SqrDistance(PositionOf(hero), PositionOf(enemy)) : kOutOfReach;
    });
}

}  // namespace Game
