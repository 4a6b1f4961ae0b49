#include "content/levels/LevelRules.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "content/Catalog.h"

namespace content {

namespace {

constexpr std::array<std::string_view, 4> kResourceNames{"gold", "food", "wood", "stone"};

// Which of the four resources the level can come by, in the order of `Resources::amounts`.
std::array<bool, 4> Obtainable(const LevelLayout& level, const Catalog& catalog) {
    std::array<bool, 4> obtainable{};
    const auto add = [&](const Resources& resources) {
        const std::array<int, 4> amounts = resources.amounts();
        for (std::size_t i = 0; i < amounts.size(); ++i) obtainable[i] = obtainable[i] || amounts[i] > 0;
    };
    add(catalog.game.startedResources);
    for (const Plot& plot : level.plots) {
        for (const auto& yield : catalog.building(plot.type).resourcesProductions) add(yield.production);
    }
    return obtainable;
}

}  // namespace

void CheckPrices(const LevelLayout& level, const DataNode& file, const Catalog& catalog) {
    const std::array<bool, 4> obtainable = Obtainable(level, catalog);
    // The sites are where the fault is mended, when there are any.
    const DataNode blamed = file.Find("plots").value_or(file.Find("built").value_or(file["map"]));
    const auto check = [&](const Resources& price, const std::string& what) {
        const std::array<int, 4> amounts = price.amounts();
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            blamed.Require(amounts[i] <= 0 || obtainable[i],
                           fmt::format("{} needs {}, which neither the starting stock nor any building here yields",
                                       what, kResourceNames[i]));
        }
    };
    // The castle's upgrade comes first: every other upgrade waits for it.
    check(catalog.building(BuildingType::Castle).upgradeCost, "the castle's upgrade");
    for (const Plot& plot : level.plots) {
        const BuildingSettings& building = catalog.building(plot.type);
        const std::string_view name = FileNameOf(plot.type);
        // A building that stands shows its build cost too, once it has fallen, as the price of its repair.
        check(building.buildCost, fmt::format("the {}", name));
        check(building.upgradeCost, fmt::format("the {}'s upgrade", name));
        for (const SoldierProductionSettings& recruit : building.soldierProductionSettings) {
            check(recruit.unitSettings->productionCost,
                  fmt::format("a {} from the {}", recruit.unitSettings->name, name));
        }
    }
}

}  // namespace content
