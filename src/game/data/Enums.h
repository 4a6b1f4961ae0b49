// The game's enumerations. Their names are spelt out in content files, saved keys and analytics events, so neither a
// name nor a number may change.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Game {

enum class BuildingLevel { NotConstructed, Construction, Constructed, Upgrading, Upgraded };
enum class BuildingType { Castle, Tower, Wall, Gate, Farm, Barack, Archery, LumberMill, Mine };
enum class CurrencyType { Coin, Diamond };
enum class HeroMoveDataFilterKey { JoystickSpeed, CosDirection };
enum class TutorialStep {
    Move,
    Build,
    Fight,
    Heal,
    UnitProduction,
    BuildingRepair,
    BuildingUpgrade,
    KillEnemies,
    AdvancedHireGeneral
};
enum class UnitType { Mele, Archer, Ram, Catapult };
enum class UpgradeType { Attack, Cooldown, Health, Loyalty, Regeneration, Speed };

// The names of all members of an enumeration, in the order of their numbers.
template <class Enum>
std::span<const std::string_view> Names();

template <class Enum>
std::string_view NameOf(Enum value) {
    return Names<Enum>()[static_cast<std::size_t>(value)];
}

}  // namespace Game
