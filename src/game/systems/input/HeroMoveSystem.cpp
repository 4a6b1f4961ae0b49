/*
 * Turns the joystick reading into a velocity for the hero's navigation agent, scaled by the slope
 * found under the hero with a short ray. The attack areas are drawn first, so they show for a dead
 * hero too.
 */
#include "game/systems/input/HeroMoveSystem.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

constexpr float kGroundRayLength = 1;
constexpr float kStandstillSlopeDegrees = 67.5f;

float SlopeFactor(const SceneObject& hero) {
    const auto ground = Physics::current().Raycast(hero.position(), -hero.up(), kGroundRayLength);
    // With no ground within reach of the ray the speed is left unchanged.
    if (!ground) return 1;

    // Taking out the sideways part of the normal leaves only the slope along the hero's heading,
    // so walking across a hillside is not slowed.
    const Vec3 normalAhead = ground->normal - hero.right() * glm::dot(ground->normal, hero.right());
    const Vec3 spot = hero.position() - hero.up() * ground->distance;
    DebugDraw::Line(hero.position(), spot, Color{0, 1, 0});
    DebugDraw::Line(spot, spot + ground->normal, Color{1, 0, 0});
    DebugDraw::Line(spot, spot + normalAhead, Color{1, 0, 1});

    // On level ground the normal is at 90 degrees to the heading and the rise is 0. At 112.5
    // degrees the rise is 22.5, which leaves two thirds of the speed; downhill it is negative and
    // the factor stays 1.
    const float rise = Angle(normalAhead, hero.forward()) - 90;
    return rise > 0 ? 1 - rise / kStandstillSlopeDegrees : 1;
}

}  // namespace

HeroMoveSystem::HeroMoveSystem(Contexts& contexts)
    : _contexts(contexts), _joystickGroup(contexts.input.GetGroup(InputMatcher::JoystickPosition)) {}

void HeroMoveSystem::Execute() {
    const GameEntity hero = _contexts.game.heroEntity();
    if (!hero.isInited() || !ObjectOf(hero)) return;
    DrawAttackAreas(hero);

    const InputEntity joystick = _joystickGroup.first();
    if (!joystick || hero.hasDeath()) return;

    const Vec2 stick = joystick.joystickPosition().position * SlopeFactor(*ObjectOf(hero));
    NavAgent& agent = AgentOf(hero);
    agent.setVelocity(Vec3(stick.x, 0, stick.y) * agent.speed());
}

}  // namespace Game
