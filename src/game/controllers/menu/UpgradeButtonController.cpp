/*
 * Binds the buy button while active and draws one upgrade type's level, cost and availability from
 * the manager.
 */
#include "game/controllers/menu/UpgradeButtonController.h"

namespace Game {

void UpgradeButtonController::OnActivate() {
    _buyButton->click.Add(*this, [this] {
        // Raised before the event, so listeners already read the new level.
        _upgradeManager->RaiseUpgradeValue(_type);
        buy();
    });
    UpdateElements();
}

void UpgradeButtonController::UpdateElements() {
    const int level = _upgradeManager->GetUpgradeValue(_type);
    for (int point = 0; point < std::ssize(_upgradePoints); ++point) _upgradePoints[point]->SetActive(point < level);

    // At the top level there is no next price to show.
    _costValue->object().parent()->SetActive(level != _upgradeManager->maxLevel());
    _costValue->SetNumber(_upgradeManager->GetUpgradeCost(_type));
    _buyButton->setInteractable(_upgradeManager->GetUpgradeAvailable(_type));
}

}  // namespace Game
