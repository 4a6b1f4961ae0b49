/*
 * Turns bought upgrade levels into bonuses, with the level read from the manager for the unit's
 * kind.
 */
#include "game/utils/Upgrades.h"

#include "game/managers/GeneralUpgradeManager.h"
#include "game/managers/HeroUpgradeManager.h"

namespace Game {

int UpgradeBonus(float multiplier, int level) {
    return RoundToInt(multiplier * static_cast<float>(level));
}

int UpgradeLevel(GameEntity unit, UpgradeType type) {
    if (unit.hasHero()) return HeroUpgradeManager::instance->GetUpgradeValue(type);
    if (unit.isGeneral()) return GeneralUpgradeManager::instance->GetUpgradeValue(type);
    return 0;
}

int FullHealth(GameEntity unit) {
    const UnitSettings& settings = *unit.unit().unitSettings;
    const int bonus = UpgradeBonus(settings.healthUpgradeMultiplier, UpgradeLevel(unit, UpgradeType::Health));
    // A multiplier of 2.5 at level 3 gives 7.5, rounded to 8, so 100 health becomes 108. An
    // overflowing sum wraps around.
    return WrappingAdd(settings.health, bonus);
}

}  // namespace Game
