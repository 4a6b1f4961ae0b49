/*
 * Compares, for each standing gate at rest, whether a living defender is near with whether the
 * gate is open, and swings it if the two differ. A timer on the gate marks a swing under way and
 * holds back the next decision.
 */
#include "game/systems/buildings/GateSystem.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/render/AnimationController.h"
#include "game/controllers/battle/GateController.h"
#include "game/utils/Buildings.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

constexpr std::string_view _animatorOpenKey = "Open";
constexpr std::string_view _animatorSpeedKey = "Speed";

void Swing(Gate& gate) {
    const float duration = gate.gateController->animationDuration();
    gate.isOpen = !gate.isOpen;
    for (const auto& animator : gate.gateController->animators()) {
        animator->SetBool(_animatorOpenKey, gate.isOpen);
        // The speed is the inverse of the duration, 2 for a swing of 0.5, so the duration must not
        // be 0.
        animator->SetFloat(_animatorSpeedKey, 1 / duration);
        gate.timer = duration;
    }
}

}  // namespace

GateSystem::GateSystem(GameContext& context)
    : _unitsGroup(context.GetGroup(kLivingDefenders)), _gateGroup(context.GetGroup(Standing(GameMatcher::Gate))) {}

void GateSystem::Execute() {
    for (GameEntity entity : _gateGroup) {
        Gate& gate = entity.gate();
        if (gate.timer > 0) {
            // Nearness is not looked at during a swing. Someone who comes or goes meanwhile is
            // noticed in the first frame that starts with the timer at 0.
            gate.timer = std::max(0.0f, gate.timer - DeltaTime());
        } else if (IsFriendNear(*gate.gateController) != gate.isOpen) {
            Swing(gate);
        }
    }
}

bool GateSystem::IsFriendNear(const GateController& gate) const {
    const Vec3 doorway = gate.object().position();
    const float sqrRange = Square(gate.openRange());
    return std::ranges::any_of(_unitsGroup,
                               [&](GameEntity unit) { return SqrDistance(PositionOf(unit), doorway) <= sqrRange; });
}

}  // namespace Game
