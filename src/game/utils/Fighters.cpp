/*
 * Answers the questions of aim, reach and facing from a unit's object, its agent's radius and its
 * settings. Buildings are handed to their controller, because their size is not a radius around
 * one point; other targets are measured from their position.
 */
#include "game/utils/Fighters.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/data/NavAreas.h"

namespace Game {
namespace {

constexpr Vec3 kSightLineOffset{0, -1, 0};

// Draws seven rim points: for an angle of 30 they lie at -30, -20 and so on to 30. The first line
// starts at the object itself, and the one after the loop closes the fan.
void DrawAttackArea(const SceneObject& object, float angle, float range, Color color) {
    constexpr int kSteps = 6;
    Vec3 from = object.position();
    for (int step = 0; step <= kSteps; ++step) {
        const float turn = glm::mix(-angle, angle, static_cast<float>(step) / kSteps);
        const Vec3 to = object.position() + Yaw(turn) * object.forward() * range;
        DebugDraw::Line(from, to, color);
        from = to;
    }
    DebugDraw::Line(from, object.position(), color);
}

}  // namespace

Vec3 AimPointOf(GameEntity target, Vec3 from) {
    return target.hasBuilding() ? ControllerOf(target).GetTargetPoint(from) : PositionOf(target);
}

Vec3 LeadOn(GameEntity target, Vec3 from, float projectileSpeed) {
    if (!target.hasMove()) return {};
    // Velocity times flight time: a target 20 away and a projectile speed of 10 give 2 s, so
    // walking at 3 leads by 6. The speed must not be 0.
    return AgentOf(target).velocity() * (glm::distance(from, PositionOf(target)) / projectileSpeed);
}

bool IsInRange(GameEntity unit, GameEntity target, float range) {
    const Vec3 position = PositionOf(unit);
    // The unit's radius is added here and the target's below: a range of 2 with two radii of 0.5
    // lets the centres be 3 apart.
    const float reach = range + RadiusOf(unit);
    if (target.hasBuilding()) return ControllerOf(target).IsInRange(position, reach);
    if (!target.hasMove() || !ObjectOf(target)) return false;
    return SqrDistance(position, PositionOf(target)) <= Square(reach + RadiusOf(target));
}

float AngleOffFacing(GameEntity unit, Vec3 point) {
    return Angle(ObjectOf(unit)->forward(), point - PositionOf(unit));
}

float YawToward(GameEntity unit, Vec3 point) {
    return SignedAngle(Flat(ObjectOf(unit)->forward()), Flat(point - PositionOf(unit)), kUp);
}

std::optional<RayHit> CastSightLine(Vec3 feet, Vec3 direction, float length) {
    return Physics::current().Raycast(feet + kSightLineOffset, direction, length);
}

bool SeesWall(Vec3 feet, Vec3 direction, float length) {
    // Only the one hit returned is tested, so a wall behind another obstacle does not count as
    // seen.
    const auto hit = CastSightLine(feet, direction, length);
    return hit && hit->object->tag() == kWallTag;
}

void StartAttack(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    // Having an Attack is also what makes UnitMoveSystem stop the unit.
    unit.AddAttack({.duration = settings.attackDuration, .hitTime = settings.hitTime});
}

void DrawAttackAreas(GameEntity unit) {
    if (!DebugDraw::kEnabled) return;
    const UnitSettings& settings = UnitSettingsOf(unit);
    DrawAttackArea(*ObjectOf(unit), settings.attackAngle, settings.attackRange + RadiusOf(unit), Color{1, 0, 0, 1});
    DrawAttackArea(*ObjectOf(unit), settings.hitAngle, settings.hitRange + RadiusOf(unit), Color{1, 0, 1, 1});
}

}  // namespace Game
