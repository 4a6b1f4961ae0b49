/*
 * Moves each living unit's attack timer on and resolves the attack in the frame that reaches its
 * hit time. Range and facing are tested again at that moment, so a unit that got away since the
 * attack began is missed. A melee blow lands at once, while a ranged one creates an arrow entity
 * that carries the damage onward. Units that have both an attack and damage lose the attack after
 * all timers have run.
 */
#include "game/systems/units/UnitAttackSystem.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "game/utils/Fighters.h"
#include "game/utils/Hits.h"
#include "game/utils/Sounds.h"
#include "game/utils/Upgrades.h"

namespace Game {
namespace {

int DamageOf(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    return settings.damage + UpgradeBonus(settings.attackUpgradeMultiplier, UpgradeLevel(unit, UpgradeType::Attack));
}

bool CanStillHit(GameEntity unit, GameEntity target) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    return IsInRange(unit, target, settings.hitRange) &&
           AngleOffFacing(unit, PositionOf(target)) <= std::abs(settings.hitAngle);
}

}  // namespace

UnitAttackSystem::UnitAttackSystem(GameContext& context)
    : _context(context),
      _unitGroup(context.GetGroup(kLivingUnits.AllOf(GameMatcher::Move, GameMatcher::Attack))),
      _attackedAndDamagedUnitGroup(context.GetGroup(GameMatcher::AllOf(
          GameMatcher::Unit, GameMatcher::AddressablesAsset, GameMatcher::Attack, GameMatcher::Damage))) {}

void UnitAttackSystem::Execute() {
    for (GameEntity unit : _unitGroup) {
        Attack& attack = unit.attack();
        const float before = attack.timer;
        attack.timer += DeltaTime();
        // True in one frame only: with a hit time of 0.5, a step from 0.45 to 0.55 resolves, and
        // the next starts from 0.55 and does not.
        if (before < attack.hitTime && attack.hitTime <= attack.timer) Resolve(unit);
    }
    // A blow breaks off its victim's attack. Projectiles land later in the frame, and do not.
    for (GameEntity unit : _attackedAndDamagedUnitGroup) unit.RemoveAttack();
}

void UnitAttackSystem::Resolve(GameEntity unit) {
    const GameEntity target = unit.unit().target;
    if (target.hasDeath()) return;

    // A building is hit without a new test of range or angle.
    if (target.hasBuilding() || CanStillHit(unit, target)) {
        AttackTarget(unit);
    } else if (target.hasUnit()) {
        const UnitSettings& settings = UnitSettingsOf(unit);
        RequestRandomSound(_context, settings.missAttackSounds, settings.missAttackSoundsBaseVolume, ObjectOf(unit));
    }
}

void UnitAttackSystem::AttackTarget(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    if (settings.isRanged()) {
        Shoot(unit, DamageOf(unit));
    } else {
        LandHit(_context, unit.unit().target, DamageOf(unit));
    }
    RequestRandomSound(_context, settings.attackSounds, settings.attackSoundsBaseVolume, ObjectOf(unit));
}

void UnitAttackSystem::Shoot(GameEntity unit, int damage) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    const GameEntity target = unit.unit().target;
    const Vec3 position = PositionOf(unit);
    const Vec3 aim = AimPointOf(target, position) + LeadOn(target, position, settings.projectileSpeed);
    // Something in the sight line to the aim point selects the ballistic height for the arc.
    const bool isLobbed = CastSightLine(position, aim - position, glm::distance(position, aim)).has_value();

    // Against a building the target point is raised by kUp. The arrow is given this point, not the
    // target entity, so it does not follow a target that moves.
    CreateShownEntity(_context, settings.projectile, position)
        .AddArrow({.target = target.hasBuilding() ? aim + kUp : aim,
                   .damage = damage,
                   .heightPerDistance =
                       isLobbed ? settings.projectileBallisticHeightPerDistance : settings.projectileHeightPerDistance,
                   .speed = settings.projectileSpeed});
}

}  // namespace Game
