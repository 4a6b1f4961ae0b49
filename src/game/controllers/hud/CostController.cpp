/*
 * Shows only the slots with a positive price, coloured by whether the stock covers them.
 */
#include "game/controllers/hud/CostController.h"

namespace Game {

void CostController::SetValues(Resources cost, Resources resources) {
    for (std::size_t slot = 0; slot < _roots.size(); ++slot) {
        const int amount = cost.amounts()[slot];
        _roots[slot]->SetActive(amount > 0);
        if (amount <= 0) continue;

        // An exact match is enough: 50 in stock covers a price of 50.
        const Color tint = resources.amounts()[slot] >= amount ? kWhite : _inactiveColor;
        _values[slot]->SetNumber(amount);
        _values[slot]->setColor(tint);
        _icons[slot]->setColor(tint);
    }
}

}  // namespace Game
