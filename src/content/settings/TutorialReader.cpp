/*
 * Reads the tutorial's texts, waves and numbers, after making sure that the rest of the content
 * lets the tutorial be played through. ReadTutorial first checks the plots of the first level and
 * then the economy, and blames the file that breaks a need, not the tutorial's own. It only reads
 * the catalog, which must already hold the units, buildings, game settings and levels. The result
 * keeps pointers to units in the catalog, so the catalog must outlive it.
 */
#include "content/settings/TutorialReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/settings/SettingsFile.h"
#include "content/settings/SettingsRules.h"

namespace content {
namespace {

// A step takes an empty field for a wave beaten, so the last enemy must have loaded before the step looks.
constexpr float kShortestSpawnDelay = 0.5f;

EnemyWave ReadWave(const DataNode& field, const Catalog& catalog) {
    EnemyWave wave{.spawnDelay = field["spawnDelay"].InRange(kShortestSpawnDelay, 60.0f)};
    for (const DataNode& entry : field["units"].fields()) {
        // The key names the enemy and the value is its count, from 1 to 100.
        wave.units.push_back({.unitSettings = &EnemyOfEntry(entry, catalog), .count = entry.InRange(1, 100)});
        // Each entry is compared with the first, not with the one before: 6, 4, 5 passes and 4, 6
        // fails. The first is compared with itself and passes.
        entry.Require(wave.units.back().count <= wave.units.front().count, "the largest entry must come first");
    }
    field["units"].Require(!wave.units.empty(), "a wave needs a unit");
    return wave;
}

void CheckPlots(const Catalog& catalog) {
    using enum BuildingType;
    const std::vector<Plot>& plots = catalog.campaign.levels.front().plots;
    // The plots come from the loaded campaign; the file is opened again only so that an error can
    // point into it.
    const SettingsFile level(catalog.directory / "levels/01.yaml");
    for (const BuildingType type : {Farm, LumberMill, Barack, Mine}) {
        // The count must be tested first: it guarantees that the search finds a plot, so its
        // result can be read.
        const bool holds = std::ranges::count(plots, type, &Plot::type) == 1 &&
                           std::ranges::find(plots, type, &Plot::type)->startLevel == BuildingLevel::NotConstructed;
        level.Require(holds, "plots",
                      fmt::format("the tutorial needs exactly one {}, yet to be built", FileNameOf(type)));
    }
    // The gate is looked for among the plots, but `wall` is the field that takes the blame.
    level.Require(std::ranges::count(plots, Gate, &Plot::type) == 1, "wall", "the tutorial needs a wall with a gate");
}

// Blames a field of a building's settings for what the tutorial needs of it.
void Need(const Catalog& catalog, BuildingType type, std::string_view field, bool holds, std::string_view need) {
    // The building's file is opened again only for a need that is not met.
    if (holds) return;
    const SettingsFile file(catalog.directory / fmt::format("settings/buildings/{}.yaml", FileNameOf(type)));
    file.Require(false, field, fmt::format("the tutorial needs {}", need));
}

Resources YieldOf(const BuildingSettings& building) {
    // Only the first production counts. A building without one yields nothing, which fails the
    // check for a yield above 0.
    return building.resourcesProductions.empty() ? Resources() : building.resourcesProductions.front().production;
}

// Gold never runs out, and buys the first food and wood. Stone comes last, and with it the first upgrade.
void CheckEconomy(const Catalog& catalog) {
    using enum BuildingType;
    // Pairs each building with the member of Resources that it must yield, so one check serves all
    // three.
    for (const auto& [type, yield, name] : {std::tuple{Castle, &Resources::gold, "gold"},
                                            {Farm, &Resources::food, "food"},
                                            {LumberMill, &Resources::wood, "wood"}}) {
        const Resources yields = YieldOf(catalog.building(type));
        // Other yields besides the named one are allowed, except stone.
        Need(catalog, type, "resourcesProductions", yields.*yield > 0 && yields.stone == 0,
             fmt::format("it to yield {} and no stone", name));
    }
    const Resources& mill = catalog.building(LumberMill).buildCost;
    // Compares the cost with one that has the same gold and nothing else: 20 gold passes, 20 gold
    // and 5 wood fails, and a free mill passes.
    Need(catalog, LumberMill, "buildCost", mill == Resources{.gold = mill.gold}, "it to cost only gold");
    // Food comes from the farm itself, so a farm that cost food could not be counted on to start
    // the supply.
    Need(catalog, Farm, "buildCost", catalog.building(Farm).buildCost.food == 0, "it to cost no food");
    // Stone must not be needed before the mine stands, and that includes the mine's own cost.
    for (const BuildingType type : {Castle, Barack, Mine}) {
        Need(catalog, type, "buildCost", catalog.building(type).buildCost.stone == 0, "it to cost no stone");
    }
    const auto& soldiers = catalog.building(Barack).soldierProductionSettings;
    // Only the first soldier on the list is checked, and the test for an empty list must come
    // before it is read.
    Need(catalog, Barack, "soldierProductionSettings",
         !soldiers.empty() && soldiers.front().unitSettings->productionCost.stone == 0, "a soldier who costs no stone");

    const BuildingSettings& castle = catalog.building(Castle);
    Need(catalog, Castle, "upgradeCost", castle.upgradeCost.stone > 0 && castle.upgradeCost.food == 0,
         "it to cost stone and no food");
    Need(catalog, Castle, "healZones", !castle.healZones.empty() && castle.healZones.front() > 0, "a heal zone");

    // Both buildings must be covered together: if the farm costs 30 gold and the mill 20, a stock
    // of 40 would pay for either but fails here, and 50 passes.
    const Resources& stock = catalog.game.startedResources;
    SettingsFile(catalog.directory / "settings/game.yaml")
        .Require(
            stock.stone == 0 && stock.Covers(catalog.building(Farm).buildCost + catalog.building(LumberMill).buildCost),
            "startedResources", "the tutorial needs it to cover a farm and a lumber mill, and to hold no stone");
}

}  // namespace

TutorialSettings ReadTutorial(const Catalog& catalog) {
    // Runs before the first road and level are used below, so a level that does not suit the
    // tutorial is reported first.
    CheckPlots(catalog);
    CheckEconomy(catalog);

    const DataNode file = DataNode::Load(catalog.directory / "settings/tutorial.yaml");
    const auto text = [&](std::string_view field) { return file[field].As<std::string>(); };
    // A point on the map is flat: its y becomes z in the world below, and the height is 0.
    const Vec2 spawnPoint = catalog.campaign.levels.front().map->roads.front().spawnPoint();
    const Vec3 pulse = file["pulseColor"].As<Vec3>();
    // A level's id is its place in the list, so with 10 levels the advanced tutorial may be on 1
    // to 9. Level 0 is kept out, being the one checked above.
    const int lastLevelId = static_cast<int>(catalog.campaign.levels.size()) - 1;
    // The limits that depend on other settings are taken from the catalog: the soldiers to produce
    // cannot exceed maxSoldiersCount, so lowering that in game.yaml can make this file fail. A
    // text that is left out is an error, not an empty string.
    TutorialSettings settings{
        ._firstEnemyWave = ReadWave(file["firstEnemyWave"], catalog),
        ._lastEnemyWave = ReadWave(file["lastEnemyWave"], catalog),
        ._spawnPosition = Vec3(spawnPoint.x, 0, spawnPoint.y),
        ._productionSoldiersCount = file["productionSoldiersCount"].InRange(1, catalog.game.maxSoldiersCount),
        ._generalUnitSettings = &catalog.UnitNamedBy(file["generalUnitSettings"]),
        ._spawnRange = file["spawnRange"].InRange(0.0f, Road::kSpawnRange),
        ._pulseTime = file["pulseTime"].InRange(0.1f, 60.0f),
        ._pulseColor = {pulse.r, pulse.g, pulse.b},
        ._advancedTutorialLevelId = file["advancedTutorialLevelId"].InRange(1, lastLevelId),
        ._buildText = text("buildText"),
        ._fightText = text("fightText"),
        ._healText = text("healText"),
        ._unitProductionText = text("unitProductionText"),
        ._buildBarrackText = text("buildBarrackText"),
        ._limitUnitsText = text("limitUnitsText"),
        ._bannerOnText = text("bannerOnText"),
        ._bannerOffText = text("bannerOffText"),
        ._buildingRepairText = text("buildingRepairText"),
        ._buildingMineText = text("buildingMineText"),
        ._buildingUpgradeText = text("buildingUpgradeText"),
        ._killEnemiesText = text("killEnemiesText"),
        ._advancedHireGeneralText = text("advancedHireGeneralText"),
        ._advancedGeneralInfoText = text("advancedGeneralInfoText"),
    };
    // Waits until the name has been resolved to a unit, since isGeneral is a property of that unit
    // and not of the field.
    file["generalUnitSettings"].Require(settings._generalUnitSettings->isGeneral, "expected a general");
    file.RejectUnknownFields();
    return settings;
}

}  // namespace content
