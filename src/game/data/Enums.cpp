/*
 * Gives each enumeration a table of names, through one specialization of Names for each type,
 * which NameOf indexes with the value's number. A table must therefore hold a name for every
 * enumerator, in the same order: with one too few, NameOf would read past the end, and two swapped
 * names would change the keys built from them. The tables are static, so the returned spans stay
 * valid after the call.
 */
#include "game/data/Enums.h"

namespace Game {

template <>
std::span<const std::string_view> Names<BuildingLevel>() {
    static constexpr std::string_view kNames[] = {"NotConstructed", "Construction", "Constructed", "Upgrading",
                                                  "Upgraded"};
    return kNames;
}

// NameOf(BuildingType::Farm) reads kNames[4], so a new type needs its name at the same place here
// as in the enumeration.
template <>
std::span<const std::string_view> Names<BuildingType>() {
    static constexpr std::string_view kNames[] = {"Castle", "Tower",   "Wall",       "Gate", "Farm",
                                                  "Barack", "Archery", "LumberMill", "Mine"};
    return kNames;
}

template <>
std::span<const std::string_view> Names<CurrencyType>() {
    static constexpr std::string_view kNames[] = {"Coin", "Diamond"};
    return kNames;
}

template <>
std::span<const std::string_view> Names<HeroMoveDataFilterKey>() {
    static constexpr std::string_view kNames[] = {"JoystickSpeed", "CosDirection"};
    return kNames;
}

// SavedKeys::Tutorial lowers these names for its keys, so two names that differ only in case would
// share one key.
template <>
std::span<const std::string_view> Names<TutorialStep>() {
    static constexpr std::string_view kNames[] = {"Move",
                                                  "Build",
                                                  "Fight",
                                                  "Heal",
                                                  "UnitProduction",
                                                  "BuildingRepair",
                                                  "BuildingUpgrade",
                                                  "KillEnemies",
                                                  "AdvancedHireGeneral"};
    return kNames;
}

template <>
std::span<const std::string_view> Names<UnitType>() {
    static constexpr std::string_view kNames[] = {"Mele", "Archer", "Ram", "Catapult"};
    return kNames;
}

// These names are part of the saved keys of hero and general upgrades; under a new spelling the
// old entries would not be found.
template <>
std::span<const std::string_view> Names<UpgradeType>() {
    static constexpr std::string_view kNames[] = {"Attack", "Cooldown", "Health", "Loyalty", "Regeneration", "Speed"};
    return kNames;
}

}  // namespace Game
