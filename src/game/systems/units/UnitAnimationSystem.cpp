/*
 * Turns the state of each shown unit into animator parameters, in a fixed order of precedence:
 * death, attack, damage, walking. The first state that applies decides the move speed; if none
 * does, no new speed is sent.
 */
#include "game/systems/units/UnitAnimationSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/AnimationController.h"
#include "game/data/UnitAnimation.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

constexpr float kDeadMoveSpeed = 0.01f;

float WalkingPace(GameEntity unit) {
    const NavAgent& agent = AgentOf(unit);
    // Gives 1 at full speed straight ahead, 0 for a sideways slide and a negative value when
    // moving backwards; 3 ahead at an agent speed of 6 gives 0.5.
    return glm::dot(ObjectOf(unit)->forward(), agent.velocity()) / agent.speed();
}

void Animate(GameEntity unit, AnimationController& animator) {
    animator.SetBool(UnitAnimation::kAlive, !unit.hasDeath());
    animator.SetFloat(UnitAnimation::kRandom, Random::current().Range(0.0f, 1.0f));

    if (unit.hasDeath()) {
        animator.SetFloat(UnitAnimation::kMoveSpeed, kDeadMoveSpeed);
    } else if (unit.hasAttack()) {
        const float deltaTime = DeltaTime();
        // A timer that started from zero equals the frame step exactly after its first advance in
        // UnitAttackSystem, so this has to run after that system in the same frame. Asking for a
        // positive step keeps a paused frame, where both are zero, from firing the trigger.
        const bool hasJustBegun = deltaTime > 0 && unit.attack().timer == deltaTime;
        if (hasJustBegun) animator.SetTrigger(UnitAnimation::kAttackTrigger);
        animator.SetFloat(UnitAnimation::kMoveSpeed, unit.hasHero() ? WalkingPace(unit) : 0);
    } else if (unit.hasDamage()) {
        animator.SetTrigger(UnitAnimation::kDamageTrigger);
        animator.SetFloat(UnitAnimation::kMoveSpeed, 0);
    } else if (unit.move().enabled && AgentOf(unit).enabled()) {
        animator.SetFloat(UnitAnimation::kMoveSpeed, WalkingPace(unit));
    }
}

}  // namespace

UnitAnimationSystem::UnitAnimationSystem(GameContext& context)
    : _unitGroup(context.GetGroup(Shown(GameMatcher::Unit).AllOf(GameMatcher::Move, GameMatcher::Animator))) {}

void UnitAnimationSystem::Execute() {
    for (GameEntity unit : _unitGroup) {
        if (const auto animator = unit.animator().animator) Animate(unit, *animator);
    }
}

}  // namespace Game
