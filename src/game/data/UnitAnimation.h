// The parameters that every unit's animation controller offers.
#pragma once

namespace Game::UnitAnimation {

inline constexpr const char* kAlive = "Alive";
inline constexpr const char* kRandom = "Random";
// The speed along the facing, as a fraction of the unit's full speed.
inline constexpr const char* kMoveSpeed = "MoveSpeed";
inline constexpr const char* kAttackTrigger = "Attack";
inline constexpr const char* kDamageTrigger = "Damage";

}  // namespace Game::UnitAnimation
