#include "content/levels/LevelRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "content/Catalog.h"

namespace content {

namespace {

constexpr std::array<std::string_view, 4> kResourceNames{"gold", "food", "wood", "stone"};

// What a level can pay with: a resource that a building yields comes again and again, one that only the starting stock
// holds comes once, so each price must fit in the stock by itself. In the order of `Resources::amounts`.
class Means {
public:
    explicit Means(const Resources& stock) : _stock(stock.amounts()) {}

    // The first resource of the price that the level cannot pay.
    std::optional<std::size_t> Lacking(const Resources& price) const {
        const std::array<int, 4> amounts = price.amounts();
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            if (amounts[i] > 0 && !_yielded[i] && amounts[i] > _stock[i]) return i;
        }
        return std::nullopt;
    }
    bool Pays(const Resources& price) const { return !Lacking(price); }
    int stock(std::size_t resource) const { return _stock[resource]; }

    // Whether the yield brings a resource that no building yielded yet.
    bool Yield(const Resources& yield) {
        bool grew = false;
        const std::array<int, 4> amounts = yield.amounts();
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            grew = grew || (amounts[i] > 0 && !_yielded[i]);
            _yielded[i] = _yielded[i] || amounts[i] > 0;
        }
        return grew;
    }

private:
    std::array<int, 4> _stock;
    std::array<bool, 4> _yielded{};
};

// Index 0 while built, 1 once upgraded; a building without an entry yields nothing at that level.
Resources YieldOf(const BuildingSettings& building, std::size_t level) {
    const auto& yields = building.resourcesProductions;
    return level < yields.size() ? yields[level].production : Resources{};
}

// A building yields only once the level can pay for it, and yields more only once it can pay for the upgrade too; so
// what the level can pay grows, building by building, until no building adds to it.
Means MeansOf(const LevelLayout& level, const Catalog& catalog) {
    Means means(catalog.game.startedResources);
    for (bool grew = true; grew;) {
        grew = false;
        // Every other upgrade waits for the castle's.
        const bool castleUpgrades = means.Pays(catalog.building(BuildingType::Castle).upgradeCost);
        for (const Plot& plot : level.plots) {
            const BuildingSettings& building = catalog.building(plot.type);
            if (plot.startLevel == BuildingLevel::NotConstructed && !means.Pays(building.buildCost)) continue;
            grew = means.Yield(YieldOf(building, 0)) || grew;
            const bool upgrades =
                plot.startLevel == BuildingLevel::Upgraded ||
                ((plot.type == BuildingType::Castle || castleUpgrades) && means.Pays(building.upgradeCost));
            if (upgrades) grew = means.Yield(YieldOf(building, 1)) || grew;
        }
    }
    return means;
}

// The castle's one production button hires the general chosen in the menu, who may be any that has a card.
std::span<const SoldierProductionSettings> RecruitsOf(const Plot& plot, const Catalog& catalog) {
    const std::span<const SoldierProductionSettings> recruits = catalog.building(plot.type).soldierProductionSettings;
    if (plot.type != BuildingType::Castle) return recruits;
    return recruits.first(std::min(recruits.size(), catalog.game.generals.size()));
}

}  // namespace

void CheckPrices(const LevelLayout& level, const DataNode& file, const Catalog& catalog) {
    const Means means = MeansOf(level, catalog);
    // The sites are where the fault is mended, when there are any.
    const DataNode blamed = file.Find("plots").value_or(file.Find("built").value_or(file["map"]));
    const auto check = [&](const Resources& price, const std::string& what) {
        const std::optional<std::size_t> lacking = means.Lacking(price);
        if (!lacking) return;
        const std::size_t i = *lacking;
        const int stock = means.stock(i);
        blamed.Fail(fmt::format(
            "{} needs {} {}: the starting stock holds {}, and no building that the level can pay "
            "for yields it",
            what, price.amounts()[i], kResourceNames[i], stock > 0 ? fmt::format("only {}", stock) : "none"));
    };
    // The castle's upgrade comes first: every other upgrade waits for it.
    check(catalog.building(BuildingType::Castle).upgradeCost, "the castle's upgrade");
    for (const Plot& plot : level.plots) {
        const BuildingSettings& building = catalog.building(plot.type);
        const std::string_view name = FileNameOf(plot.type);
        // A building that stands shows its build cost too, once it has fallen, as the price of its repair.
        check(building.buildCost, fmt::format("the {}", name));
        check(building.upgradeCost, fmt::format("the {}'s upgrade", name));
        for (const SoldierProductionSettings& recruit : RecruitsOf(plot, catalog)) {
            check(recruit.unitSettings->productionCost,
                  fmt::format("a {} from the {}", recruit.unitSettings->name, name));
        }
    }
}

}  // namespace content
