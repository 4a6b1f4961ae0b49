/*
 * Sets up a battle without waves and reads its state back. `StagedCatalog` changes a catalogue of
 * its own, which must happen before the level starts; the spawning functions, `FirstBuilding` and
 * `HashBattle` work on the world of the running level.
 */
#include "support/Staging.h"

#include <algorithm>
#include <bit>

#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Fighters.h"

namespace support {

std::shared_ptr<Catalog> StagedCatalog(int levelId, bool walled) {
    constexpr float kNever = 1e6f;
    auto catalog = EditableCatalog();
    LevelLayout& level = catalog->campaign.levels.at(levelId);
    // The waves stay in the list, so their number is unchanged; only their start is put out of
    // reach.
    for (WaveLayout& wave : level.waves) wave.startTime = kNever;
    for (Plot& plot : level.plots) {
        const bool stands = plot.type == BuildingType::Castle || (walled && plot.isRampart());
        plot.startLevel = stands ? BuildingLevel::Constructed : BuildingLevel::NotConstructed;
    }
    return catalog;
}

int FirstWalledLevel() {
    for (const LevelLayout& level : ShippedCatalog()->campaign.levels) {
        const auto has = [&](BuildingType type) { return std::ranges::count(level.plots, type, &Plot::type) > 0; };
        if (has(BuildingType::Wall) && has(BuildingType::Gate) && has(BuildingType::Tower)) return level.id;
    }
    throw std::logic_error("No level has a wall, a gate and a tower.");
}

GameEntity SpawnSoldier(const UnitSettings& settings, Vec2 position) {
    const GameEntity unit =
        CreateShownEntity(GameDriver::world(), settings.assetReference, {position.x, 0, position.y});
    unit.AddUnit({.unitSettings = &settings, .health = settings.health});
    return unit;
}

GameEntity SpawnEnemy(const UnitSettings& settings, Vec2 position) {
    const GameEntity unit = SpawnSoldier(settings, position);
    unit.setEnemy(true);
    return unit;
}

GameEntity FirstBuilding(BuildingType type) {
    for (GameEntity building : GameDriver::world().GetGroup(GameMatcher::Building)) {
        if (ControllerOf(building).type() == type) return building;
    }
    return {};
}

std::uint64_t HashBattle() {
    std::uint64_t hash = 0;
    const auto mix = [&hash](auto... values) {
        ((hash = (hash ^ std::bit_cast<std::uint32_t>(values)) * 0x100000001b3), ...);
    };
    for (GameEntity unit : GameDriver::world().GetGroup(Shown(GameMatcher::Unit))) {
        mix(PositionOf(unit).x, PositionOf(unit).z, ObjectOf(unit)->rotation().y, unit.unit().health);
    }
    for (GameEntity building : GameDriver::world().GetGroup(GameMatcher::Building)) mix(building.building().structure);
    return hash;
}

}  // namespace support
