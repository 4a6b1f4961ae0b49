/*
 * Gives each building that has a weapon at its level a cooldown, and fires a projectile at the
 * nearest living enemy whenever that cooldown has run out. The weapon is looked up afresh every
 * frame, while the cooldown lives on the building as its Attack component, so it carries over from
 * one weapon to the next. A shot is an entity of its own that takes its damage and speed from the
 * weapon.
 */
#include "game/systems/buildings/BuildingAttackSystem.h"

#include "engine/core/Clock.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Fighters.h"
#include "game/utils/Nearest.h"
#include "game/utils/Sounds.h"

namespace Game {

BuildingAttackSystem::BuildingAttackSystem(GameContext& context)
    : _context(context),
      _buildingGroup(context.GetGroup(Standing(GameMatcher::Building))),
      _enemyGroup(context.GetGroup(kLivingEnemies)) {}

void BuildingAttackSystem::Execute() {
    for (GameEntity building : _buildingGroup) {
        const auto* weapon = LevelEntry(building, BuildingSettingsOf(building).buildingAttackSettings);
        if (!weapon) continue;

        // The first delay stays with the building for good, also through an upgrade.
        if (building.hasAttack()) {
            Guard(building, *weapon);
        } else {
            // Guard is not called in this pass, so the first shot comes in a later frame at the
            // earliest.
            building.AddAttack({.duration = weapon->attackDelay});
        }
    }
}

void BuildingAttackSystem::Guard(GameEntity building, const BuildingAttackSettings& weapon) {
    Attack& cooldown = building.attack();
    // The timer goes on falling below zero while nobody is in range, so a waiting building shoots
    // as soon as an enemy enters.
    cooldown.timer -= DeltaTime();
    if (cooldown.timer > 0) return;

    SceneObject& object = ControllerOf(building).object();
    const GameEntity enemy = GetNearest(object.position(), weapon.attackRange, weapon.attackMinRange);
    if (!enemy) return;

    // Restarted only once a target is found, so a vain search costs no delay.
    cooldown.timer = cooldown.duration;
    CreateShownEntity(_context, weapon.projectile, object.position() + weapon.offset)
        .AddArrow({.target = PositionOf(enemy) + LeadOn(enemy, object.position(), weapon.projectileSpeed),
                   .damage = weapon.damage,
                   .heightPerDistance = weapon.projectileHeightPerDistance,
                   .speed = weapon.projectileSpeed});
    const BuildingSettings& settings = BuildingSettingsOf(building);
    RequestSound(_context, settings.attackSound, settings.attackSoundsBaseVolume, object);
}

// Both limits are inclusive and compared as squares. With limits of 2 and 10, an enemy at distance
// 1 gives 1, below 4, and is out of reach, while one at 10 gives 100 and counts.
GameEntity BuildingAttackSystem::GetNearest(Vec3 position, float range, float minRange) const {
    return Nearest(_enemyGroup, [&](GameEntity enemy) {
        const float sqrDistance = SqrDistance(position, PositionOf(enemy));
        return sqrDistance >= Square(minRange) && sqrDistance <= Square(range) ? sqrDistance : kOutOfReach;
    });
}

}  // namespace Game
