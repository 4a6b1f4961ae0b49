#include "game/systems/units/UnitAiSystem.h"

#include <algorithm>
#include <cmath>

#include "game/utils/Fighters.h"

namespace Game {
namespace {

// A wall is faced when a line straight ahead meets one within the hit range and this much more.
constexpr float kWallSightMargin = 1;
// Nearer than this, a direction from one point to another is lost in rounding.
constexpr float kSameSpot = 1e-5f;

void ClearUnitTarget(GameEntity unit) {
    if (unit.hasAttack()) unit.RemoveAttack();
    unit.unit().target = {};
}

bool IsFacing(GameEntity unit, GameEntity target) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    const Vec3 position = PositionOf(unit);
    // For a wall the line alone is not enough: a farm or a rise in the way would keep an archer waiting for ever.
    if (target.isWall() && SeesWall(position, ObjectOf(unit)->forward(), settings.hitRange + kWallSightMargin))
        return true;
    return std::abs(YawToward(unit, AimPointOf(target, position))) <= std::abs(settings.attackAngle);
}

void TryAttack(GameEntity unit) {
    const GameEntity target = unit.unit().target;
    if (!target.isInited() || target.hasDeath() || target.isEnemy() == unit.isEnemy()) return;
    if (IsInAttackRange(unit, target) && IsFacing(unit, target)) StartAttack(unit);
}

GameEntity FirstInAttackRange(GameEntity unit, const GameGroup& buildings) {
    for (GameEntity building : buildings) {
        if (IsInAttackRange(unit, building)) return building;
    }
    return {};
}

// Sends a soldier that crowds the hero out of the way. Returns whether it did.
bool StepAside(GameEntity soldier, GameEntity hero) {
    const float personalSpace = 2 * RadiusOf(hero) + RadiusOf(soldier);
    const Vec3 offset = PositionOf(soldier) - PositionOf(hero);
    if (SqrLength(offset) >= Square(personalSpace)) return false;

    // Straight above or below the hero there is no side to step to, and the soldier would be sent to where it stands.
    const bool onTop = SqrLength(Flat(offset)) <= Square(kSameSpot);
    const Vec3 away = Normalized(onTop ? Flat(ObjectOf(soldier)->forward()) : offset);
    // An agent stops a little short, so one sent only to the edge would stay inside it, idle, for good.
    ClearUnitTarget(soldier);
    soldier.move().destination = PositionOf(hero) + away * (personalSpace + RadiusOf(soldier));
    return true;
}

}  // namespace

UnitAiSystem::UnitAiSystem(GameContext& context)
    : _context(context),
      _soldierGroup(context.GetGroup(kLivingDefenders)),
      _enemyGroup(context.GetGroup(kLivingEnemies)),
      _towerGroup(context.GetGroup(Standing(GameMatcher::Tower))),
      _gateGroup(context.GetGroup(Standing(GameMatcher::Gate))),
      _allWallAndGateGroup(context.GetGroup(kWallsAndGates)),
      _bannerGroup(context.GetGroup(Shown(GameMatcher::Banner))) {}

void UnitAiSystem::Execute() {
    _soldiers.Gather(_soldierGroup);
    _enemies.Gather(_enemyGroup);
    _towers.Gather(_towerGroup);

    const GameEntity hero = _context.heroEntity();
    if (hero.isInited() && ObjectOf(hero) && _context.castleEntity().isInited()) {
        CheckWalls();
        for (GameEntity soldier : _soldierGroup) {
            if (soldier != hero) DirectSoldier(soldier, hero);
        }
    }
    for (GameEntity enemy : _enemyGroup) DirectEnemy(enemy);
}

void UnitAiSystem::CheckWalls() {
    _isAllWallConstructed = AllStand(_allWallAndGateGroup);
}

void UnitAiSystem::DirectSoldier(GameEntity soldier, GameEntity hero) {
    if (StepAside(soldier, hero)) return;
    GameEntity& target = soldier.unit().target;
    if (target == hero && !_bannerGroup.empty()) target = _bannerGroup.first();
    if (target.hasDeath()) ClearUnitTarget(soldier);
    if (soldier.hasAttack()) return;

    const UnitSettings& settings = UnitSettingsOf(soldier);
    target = _enemies.GetNearest(PositionOf(soldier), settings.findTargetRange, settings.type == UnitType::Archer);
    if (target) {
        TryAttack(soldier);
    } else {
        target = _bannerGroup.empty() ? hero : _bannerGroup.first();
    }
}

void UnitAiSystem::DirectEnemy(GameEntity enemy) {
    if (enemy.unit().target.hasDeath()) ClearUnitTarget(enemy);
    if (enemy.hasAttack()) return;

    enemy.unit().target = ChooseEnemyTarget(enemy);
    TryAttack(enemy);
}

GameEntity UnitAiSystem::ChooseEnemyTarget(GameEntity enemy) {
    const UnitSettings& settings = UnitSettingsOf(enemy);
    const Vec3 position = PositionOf(enemy);
    const bool shoots = settings.isRanged();

    GameEntity target = settings.isSiegeEngine() ? FirstInAttackRange(enemy, _gateGroup)
                                                 : _soldiers.GetNearest(position, settings.findTargetRange, shoots);
    if (!target) target = _towers.GetNearest(position, settings.findTargetRange, shoots);
    // Once any piece is down, the enemies leave the wall alone and make for the gap.
    if (!target && _isAllWallConstructed) target = FirstInAttackRange(enemy, _allWallAndGateGroup);
    return target ? target : _context.castleEntity();
}

}  // namespace Game
