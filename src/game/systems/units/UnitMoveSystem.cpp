/*
 * Steers each shown unit except the hero once a frame, switching it between a walking agent and a
 * standing obstacle. Execute picks the mode by whether the unit has an Attack, and Stand or
 * GetGoing takes one step of the switch, sharing move.timer. Approach then writes
 * move.destination, and HandOverDestination runs after it so that the agent gets this frame's
 * point.
 */
#include "game/systems/units/UnitMoveSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/DebugDraw.h"
#include "game/data/NavAreas.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

// With both off, a dead unit neither walks nor blocks the others. The unit group does not exclude
// Death, so this repeats each frame while the body is there.
void LieStill(Move& move) {
    move.enabled = false;
    move.navMeshObstacle->setEnabled(false);
    move.navMeshAgent->setEnabled(false);
}

void Face(GameEntity unit, Vec3 point) {
    const float error = YawToward(unit, point);
    // The attack angle is a dead zone: at 10 degrees, an error of 8 leaves the unit as it is, and
    // one of -30 turns it.
    if (std::abs(error) <= std::abs(UnitSettingsOf(unit).attackAngle)) return;

    const float step = AgentOf(unit).angularSpeed() * DeltaTime();
    // Clamping limits the turn to the agent's speed without overshooting: at 120 degrees a second
    // and a 0.05 s frame, an error of -30 turns the unit by -6.
    ObjectOf(unit)->Rotate(Yaw(std::clamp(error, -step, step)));
}

void Approach(GameEntity unit, GameEntity target) {
    Move& move = unit.move();
    const Vec3 position = PositionOf(unit);
    // A target with neither a building nor an object has no point to aim at, so the unit's own
    // position stands in and it stays where it is.
    const Vec3 aim = target.hasBuilding() || ObjectOf(target) ? AimPointOf(target, position) : position;
    if (IsInAttackRange(unit, target)) {
        // The agent must stop turning the unit, or it would compete with Face. This branch also
        // runs during an attack, so an attacker keeps turning to its target.
        move.navMeshAgent->setUpdateRotation(false);
        move.destination = position;
        Face(unit, aim);
    } else if (move.enabled) {
        move.navMeshAgent->setUpdateRotation(true);
        move.destination = aim;
    }
}

void HandOverDestination(Move& move) {
    NavAgent& agent = *move.navMeshAgent;
    if (!agent.enabled()) return;
    // Small shifts do not cause a new path: with a radius of 0.5 the point must move more than
    // 0.25. A stale path is asked for again even if the point is unchanged.
    const bool hasMoved = SqrDistance(move.destination, agent.destination()) > Square(agent.radius() * 0.5f);
    if (!hasMoved && !agent.isPathStale()) return;

    if (agent.SetDestination(move.destination)) {
        move.destination = agent.destination();
        DebugDraw::Line(agent.object().position() + kUp, move.destination + kUp, Color{0, 0, 1}, 0.1f);
    } else {
        Log::Error("[UnitMoveSystem] wrong destination: {}", ToString(move.destination));
    }
}

}  // namespace

UnitMoveSystem::UnitMoveSystem(GameContext& context, const GameSettings& gameSettings)
    : _gameSettings(gameSettings),
      _unitGroup(context.GetGroup(Shown(GameMatcher::Unit).AllOf(GameMatcher::Move).NoneOf(GameMatcher::Hero))),
      _gateGroup(context.GetGroup(Standing(GameMatcher::Gate))) {}

void UnitMoveSystem::Execute() {
    for (GameEntity unit : _unitGroup) {
        Move& move = unit.move();
        if (unit.hasDeath()) {
            LieStill(move);
            continue;
        }

        move.enabled = !unit.hasAttack();
        if (!move.enabled) {
            Stand(move);
        } else if (!move.navMeshAgent->enabled()) {
            GetGoing(move);
        } else if (unit.isEnemy()) {
            UpdateEnemyAreaMask(unit);
        }

        if (const GameEntity target = unit.unit().target) Approach(unit, target);
        if (!unit.isEnemy()) UpdateFollowingDistance(unit);
        HandOverDestination(move);
        DrawAttackAreas(unit);
    }
}

// This and GetGoing make one change a frame at most, so that the agent and the obstacle are never on together.
void UnitMoveSystem::Stand(Move& move) const {
    NavObstacle& obstacle = *move.navMeshObstacle;
    if (move.navMeshAgent->enabled()) {
        move.navMeshAgent->setEnabled(false);
    } else if (!obstacle.enabled()) {
        move.timer = 0;
        obstacle.setCarving(false);
        obstacle.setEnabled(true);
    } else if (!obstacle.carving()) {
        // Only a unit that keeps standing carves: with a stay time of 0.5 s and 0.2 s frames,
        // carving starts on the third frame counted here.
        move.timer += DeltaTime();
        if (move.timer < _gameSettings.unitStayCarvingTime) return;
        obstacle.setCarving(true);
        move.timer = 0;
    }
}

void UnitMoveSystem::GetGoing(Move& move) const {
    NavObstacle& obstacle = *move.navMeshObstacle;
    if (!obstacle.enabled()) return move.navMeshAgent->setEnabled(true);

    move.timer += DeltaTime();
    // The timer was zeroed when carving began and Stand leaves it alone after that, so the delay
    // counts from the end of the attack. An obstacle that does not carve goes at once.
    if (obstacle.carving() && move.timer < _gameSettings.unitRemoveCarvingDelay) return;
    obstacle.setEnabled(false);
    move.timer = 0;
}

void UnitMoveSystem::UpdateEnemyAreaMask(GameEntity enemy) const {
    const GameEntity gate = _gateGroup.GetSingleEntity();

    AreaMask mask = kWalkableMask | kWallMask;
    if (enemy.unit().target.hasBuilding()) mask |= kBuildingMask;
    // Without a standing gate the way counts as open. The mask is rebuilt each frame, so a gate
    // that opens, shuts or falls takes effect at once.
    if (!gate || gate.gate().isOpen || UnitSettingsOf(enemy).isSiegeEngine()) mask |= kGateMask;
    AgentOf(enemy).setAreaMask(mask);
}

// Each follower keeps a distance of its own, so that they gather loosely instead of in a ring.
void UnitMoveSystem::UpdateFollowingDistance(GameEntity soldier) const {
    NavAgent& agent = AgentOf(soldier);
    const GameEntity target = soldier.unit().target;
    if (!target.hasHero() && !target.isBanner()) {
        agent.setStoppingDistance(0);
    } else if (agent.stoppingDistance() == 0) {
        // A stopping distance of 0 means none has been drawn yet. With a setting of 6, the draw
        // lies between 3 and 6 and is kept until the soldier gets another kind of target.
        const float farthest = _gameSettings.soldiersFollowingDistance;
        agent.setStoppingDistance(Random::current().Range(farthest * 0.5f, farthest));
    }
}

}  // namespace Game
