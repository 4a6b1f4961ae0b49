#include "game/data/Enums.h"

namespace Game {

template <>
std::span<const std::string_view> Names<BuildingLevel>() {
    static constexpr std::string_view names[] = {"NotConstructed", "Construction", "Constructed", "Upgrading",
                                                 "Upgraded"};
    return names;
}

template <>
std::span<const std::string_view> Names<BuildingType>() {
    static constexpr std::string_view names[] = {"Castle", "Tower",   "Wall",       "Gate", "Farm",
                                                 "Barack", "Archery", "LumberMill", "Mine"};
    return names;
}

template <>
std::span<const std::string_view> Names<CurrencyType>() {
    static constexpr std::string_view names[] = {"Coin", "Diamond"};
    return names;
}

template <>
std::span<const std::string_view> Names<HeroMoveDataFilterKey>() {
    static constexpr std::string_view names[] = {"JoystickSpeed", "CosDirection"};
    return names;
}

template <>
std::span<const std::string_view> Names<TutorialStep>() {
    static constexpr std::string_view names[] = {"Move",
                                                 "Build",
                                                 "Fight",
                                                 "Heal",
                                                 "UnitProduction",
                                                 "BuildingRepair",
                                                 "BuildingUpgrade",
                                                 "KillEnemies",
                                                 "AdvancedHireGeneral"};
    return names;
}

template <>
std::span<const std::string_view> Names<UnitType>() {
    static constexpr std::string_view names[] = {"Mele", "Archer", "Ram", "Catapult"};
    return names;
}

template <>
std::span<const std::string_view> Names<UpgradeType>() {
    static constexpr std::string_view names[] = {"Attack", "Cooldown", "Health", "Loyalty", "Regeneration", "Speed"};
    return names;
}

}  // namespace Game
