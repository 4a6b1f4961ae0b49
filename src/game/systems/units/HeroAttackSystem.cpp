#include "game/systems/units/HeroAttackSystem.h"

#include <limits>

#include "game/utils/Fighters.h"

namespace Game {

HeroAttackSystem::HeroAttackSystem(GameContext& context)
    : _context(context), _enemyGroup(context.GetGroup(kLivingEnemies)) {}

void HeroAttackSystem::Execute() {
    const GameEntity hero = _context.heroEntity();
    if (!IsAliveAndShown(hero) || hero.hasAttack()) return;

    hero.unit().target = GetNearestInAttackAngle(hero);
    if (hero.unit().target) StartAttack(hero);
}

GameEntity HeroAttackSystem::GetNearestInAttackAngle(GameEntity hero) const {
    GameEntity nearest;
    float nearestSqrDistance = std::numeric_limits<float>::infinity();
    for (GameEntity enemy : _enemyGroup) {
        const float sqrDistance = SqrDistance(PositionOf(hero), PositionOf(enemy));
        if (sqrDistance >= nearestSqrDistance || !IsInAttackRange(hero, enemy)) continue;
        if (AngleOffFacing(hero, PositionOf(enemy)) > UnitSettingsOf(hero).attackAngle) continue;
        nearest = enemy;
        nearestSqrDistance = sqrDistance;
    }
    return nearest;
}

}  // namespace Game
