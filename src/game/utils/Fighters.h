// The geometry of a fight: where to aim, what is in reach, what stands in the way.
#pragma once

#include <optional>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/RayHit.h"
#include "game/utils/Buildings.h"
#include "game/utils/ShownObjects.h"

namespace Game {

inline constexpr Matcher kLivingUnits = Shown(GameMatcher::Unit).NoneOf(GameMatcher::Death);
inline constexpr Matcher kLivingEnemies = kLivingUnits.AllOf(GameMatcher::Enemy);
inline constexpr Matcher kLivingDefenders = kLivingUnits.NoneOf(GameMatcher::Enemy);

inline const UnitSettings& UnitSettingsOf(GameEntity unit) {
    return *unit.unit().unitSettings;
}

inline NavAgent& AgentOf(GameEntity unit) {
    return *unit.move().navMeshAgent;
}

inline float RadiusOf(GameEntity unit) {
    return AgentOf(unit).radius();
}

inline bool IsAliveAndShown(GameEntity unit) {
    return unit.isInited() && ObjectOf(unit) && !unit.hasDeath();
}

// A unit's or the banner's position, or the point of a building that is nearest to `from`.
Vec3 AimPointOf(GameEntity target, Vec3 from);
// How far a unit will have walked by the time a projectile has flown to it.
Vec3 LeadOn(GameEntity target, Vec3 from, float projectileSpeed);

// Ranges run from the edge of the unit to the edge of its target. Only a unit or a standing building can be in range.
bool IsInRange(GameEntity unit, GameEntity target, float range);
inline bool IsInAttackRange(GameEntity unit, GameEntity target) {
    return IsInRange(unit, target, UnitSettingsOf(unit).attackRange);
}

// Degrees from the unit's facing to a point, and the same as seen from above: positive when the point is to its right.
float AngleOffFacing(GameEntity unit, Vec3 point);
float YawToward(GameEntity unit, Vec3 point);

// Lines of sight run below the feet, where the ground does not stop them and only walls and buildings reach.
std::optional<RayHit> CastSightLine(Vec3 feet, Vec3 direction, float length);
bool SeesWall(Vec3 feet, Vec3 direction, float length);

void StartAttack(GameEntity unit);

// A development aid: the fans within which a unit's attack starts and lands.
void DrawAttackAreas(GameEntity unit);

}  // namespace Game
