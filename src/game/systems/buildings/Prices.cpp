/*
 * Writes prices to a building's controller and works out which production buttons it shows and
 * which unit each one orders. The cost of the shared button comes from BuildingBuildSystem, so
 * that what is shown follows the same rules as what is charged.
 */
#include "game/systems/buildings/Prices.h"

#include <algorithm>

#include "game/controllers/battle/BuildingController.h"
#include "game/settings/UnitSettings.h"
#include "game/systems/buildings/BuildingBuildSystem.h"
#include "game/utils/Buildings.h"

namespace Game {

void ShowPrice(GameEntity building, const Resources& stock, std::optional<int> productionButton) {
    BuildingController& controller = ControllerOf(building);
    if (!productionButton) {
        const Resources cost = BuildingBuildSystem::GetShownCost(building);
        // What the stock of now cannot cover cannot be pressed, lest a tap seem to buy what it does not.
        controller.SetButtonsInteractable(BuildingBuildSystem::IsAllowed(building) && stock.Covers(cost));
        return controller.SetCost(cost, stock);
    }
    // Only the cost is written here; whether a production button can be pressed is not decided in
    // this function.
    controller.SetProductionButtonsCost(*productionButton, ProductionOf(building, *productionButton).productionCost,
                                        stock);
}

void ShowPrices(const GameGroup& buildings, const Resources& stock) {
    for (GameEntity building : buildings) {
        ShowPrice(building, stock);
        for (int button = 0; button < ShownProductionButtons(building); ++button) ShowPrice(building, stock, button);
    }
}

// The smaller of the two counts wins: two completed levels with a single production entry give one
// button, and an unbuilt building gives none.
int ShownProductionButtons(GameEntity building) {
    return static_cast<int>(
        std::min(CompletedLevels(building), BuildingSettingsOf(building).soldierProductionSettings.size()));
}

const UnitSettings& ProductionOf(GameEntity building, int button) {
    // The button's number is not itself the index; the controller translates it into an entry of
    // the settings. An entry out of range makes at() throw.
    const auto slot = static_cast<std::size_t>(ControllerOf(building).ProductionSlot(button));
    return *BuildingSettingsOf(building).soldierProductionSettings.at(slot).unitSettings;
}

}  // namespace Game
