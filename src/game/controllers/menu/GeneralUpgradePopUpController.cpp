/*
 * Gives the shared pop-up what is particular to the generals: their upgrade manager, the lock and
 * the cooldown value.
 */
#include "game/controllers/menu/GeneralUpgradePopUpController.h"

#include "engine/localization/Localization.h"
#include "game/managers/ChapterRewardsManager.h"
#include "game/managers/GeneralUpgradeManager.h"

namespace Game {

void GeneralUpgradePopUpController::OnActivate() {
    // A result of 0 stands for a level not yet won. It is read on each activation, so the lock
    // goes the next time the pop-up opens after the win.
    _lock->SetActive(ChapterRewardsManager::instance->GetLevelResult(kUnlockingLevelId) == 0);
    BaseUpgradePopUpController::OnActivate();
}

BaseUpgradeManager& GeneralUpgradePopUpController::upgradeManager() const {
    return *GeneralUpgradeManager::instance;
}

void GeneralUpgradePopUpController::UpdateThirdValue(const UnitSettings& unit) {
    const auto level = static_cast<float>(upgradeManager().GetUpgradeValue(UpgradeType::Cooldown));
    // Each level takes the unit's multiplier off the base of 30: a multiplier of 0.5 at level 4
    // gives 28.
    _cooldownValue->setText(
        Localization::current().Number(_generalBaseProductionTime - unit.cooldownUpgradeMultiplier * level));
}

}  // namespace Game
