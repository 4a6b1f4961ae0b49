/*
 * Turns a unit's settings into an animation graph of two layers, one for standing, walking and
 * dying and one for attacks and flinches. Transitions test parameters such as speed, alive and the
 * triggers, or wait for a point in the clip. The playing speeds are worked out once, when the
 * graph is made.
 */
#include "content/prefabs/UnitAnimationGraph.h"

#include "game/data/UnitAnimation.h"

namespace content {
namespace {

using namespace UnitAnimation;
using Condition = AnimationGraph::Condition;
using enum AnimationGraph::Test;

// Every attack clip lasts a second and lands its blow at this fraction; every walk suits this speed.
constexpr float kBlowInClip = 0.4f;
constexpr float kWalkClipSpeed = 2.6f;

Condition IsSet(const char* parameter) {
    return {parameter, Set};
}

Condition IsDead() {
    return {kAlive, Unset};
}

// Walking starts above 0.2 but ends below 0.1, so a speed that wavers around 0.15 does not flip
// between the two states.
Condition IsWalking() {
    return {kMoveSpeed, Above, 0.2f};
}

// A faster unit takes both longer and quicker steps.
AnimationGraph::Layer Locomotion(const UnitSettings& unit) {
    // The square root shares the speed between pace and stride: at 10.4, four times the clip's
    // 2.6, the factor is 2. No transition leads from "appear" to "death", so a unit does not fall
    // down before its alive parameter is first set.
    return {
        .states = {{.name = "appear", .clip = "idle"},
                   {.name = "idle", .clip = "idle", .loops = true, .phaseParameter = kRandom},
                   {.name = "walk",
                    .clip = "walk",
                    .loops = true,
                    .speed = std::sqrt(unit.speed / kWalkClipSpeed),
                    .speedParameter = kMoveSpeed,
                    .phaseParameter = kRandom,
                    .markers = {{0.25f, kFootfall}, {0.75f, kFootfall}}},
                   {.name = "death", .clip = "death"}},
        .transitions = {{.from = "appear", .to = "idle", .when = {IsSet(kAlive)}},
                        {.from = "idle", .to = "death", .when = {IsDead()}},
                        {.from = "walk", .to = "death", .when = {IsDead()}},
                        {.from = "death", .to = "idle", .when = {IsSet(kAlive)}, .fade = 0.35f},
                        {.from = "idle", .to = "walk", .when = {IsWalking()}},
                        {.from = "walk", .to = "idle", .when = {{kMoveSpeed, Below, 0.1f}}, .fade = 0.15f}},
    };
}

// The attack is played in two parts, each at its own speed, so that the blow is seen exactly when it lands.
AnimationGraph::Layer Actions(const UnitSettings& unit, bool walksWhileAttacking) {
    // With a hit time of 0.2 and a duration of 0.8, the wind-up plays at 0.4 / 0.2 = 2 and the
    // recovery at 0.6 / 0.6 = 1. The lower bound keeps the divisor above zero when the hit comes
    // at the very end; the upper bound keeps a long pause between attacks from slowing the
    // recovery. The hit time itself must be above zero.
    const float recovery = std::clamp(unit.attackDuration - unit.hitTime, 0.1f, 1.0f);
    // "windUp" is left at the same point of the clip at which "recover" starts, so the motion runs
    // on unbroken and that transition needs no fade.
    AnimationGraph::Layer layer{
        .states = {{.name = "ready"},
                   {.name = "windUp", .clip = "attack", .speed = kBlowInClip / unit.hitTime},
                   {.name = "recover", .clip = "attack", .speed = (1 - kBlowInClip) / recovery, .start = kBlowInClip},
                   {.name = "flinch", .clip = "flinch"}},
        .transitions = {{.to = "ready", .when = {IsDead()}},
                        {.to = "windUp", .when = {IsSet(kAttackTrigger)}, .fade = 0.06f},
                        {.from = "windUp", .to = "windUp", .when = {IsSet(kAttackTrigger)}},
                        {.to = "flinch", .when = {IsSet(kDamageTrigger)}, .fade = 0.04f},
                        {.from = "windUp", .to = "recover", .after = kBlowInClip, .fade = 0},
                        {.from = "recover", .to = "ready", .after = 1},
                        {.from = "flinch", .to = "ready", .after = 1}},
    };
    // Sparing the legs lets the walk of the other layer show through during an attack. A unit that
    // cannot do both has its attack cut short as soon as it walks.
    if (walksWhileAttacking) {
        layer.sparedNodes = {"leg_l", "leg_r"};
    } else {
        for (const char* state : {"windUp", "recover"}) {
            layer.transitions.push_back({.from = state, .to = "ready", .when = {IsWalking()}, .fade = 0.2f});
        }
    }
    return layer;
}

}  // namespace

AnimationGraphRef MakeUnitAnimationGraph(const UnitSettings& unit, bool walksWhileAttacking) {
    return std::make_shared<AnimationGraph>(AnimationGraph{{Locomotion(unit), Actions(unit, walksWhileAttacking)}});
}

}  // namespace content
