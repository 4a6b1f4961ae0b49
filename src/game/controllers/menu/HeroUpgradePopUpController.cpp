/*
 * Ties the shared upgrade pop-up to the heroes' manager and writes the speed figure.
 */
#include "game/controllers/menu/HeroUpgradePopUpController.h"

#include "engine/localization/Localization.h"
#include "game/managers/HeroUpgradeManager.h"

namespace Game {

BaseUpgradeManager& HeroUpgradePopUpController::upgradeManager() const {
    return *HeroUpgradeManager::instance;
}

void HeroUpgradePopUpController::UpdateThirdValue(const UnitSettings& unit) {
    const auto level = static_cast<float>(upgradeManager().GetUpgradeValue(UpgradeType::Speed));
    // The bonus grows linearly: speed 2, multiplier 0.5 and level 3 give 3.5.
    _speedValue->setText(Localization::current().Number(unit.speed + unit.speedUpgradeMultiplier * level));
}

}  // namespace Game
