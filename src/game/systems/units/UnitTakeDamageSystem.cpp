/*
 * Sums the hits queued on each victim's Damage component and applies the sum in one go, to living
 * units first and then to standing defences. Health and structure both stop at 0, where a unit
 * gets Death and a building is razed but keeps its entity. The Damage components are only read
 * here, not removed.
 */
#include "game/systems/units/UnitTakeDamageSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Fighters.h"
#include "game/utils/Sounds.h"

namespace Game {
namespace {

// Summed in 64 bits, since two hits of 2,000,000,000 would overflow an int; the result is capped
// at the largest int. A negative sum becomes 0, so hits cannot heal.
int TotalDamage(GameEntity victim) {
    const std::vector<int>& hits = victim.damage().hits;
    const auto total = std::accumulate(hits.begin(), hits.end(), std::int64_t{0});
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

UnitTakeDamageSystem::UnitTakeDamageSystem(GameContext& context)
    : _context(context),
      _unitGroup(context.GetGroup(kLivingUnits.AllOf(GameMatcher::Damage))),
      _buildingGroup(context.GetGroup(kStandingDefences.AllOf(GameMatcher::Damage))) {}

void UnitTakeDamageSystem::Execute() {
    for (GameEntity unit : _unitGroup) HurtUnit(unit);
    for (GameEntity building : _buildingGroup) HurtBuilding(building);
}

void UnitTakeDamageSystem::HurtUnit(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    int& health = unit.unit().health;
    health = std::max(health - TotalDamage(unit), 0);
    if (health > 0) {
        RequestRandomSound(_context, settings.damageSounds, settings.damageSoundsBaseVolume, ObjectOf(unit));
    } else {
        // Death takes the unit out of kLivingUnits, so it is not hurt, and does not die, a second
        // time.
        unit.AddDeath({});
        RequestRandomSound(_context, settings.deathSounds, settings.deathSoundsBaseVolume, ObjectOf(unit));
    }
}

void UnitTakeDamageSystem::HurtBuilding(GameEntity entity) {
    const int damage = TotalDamage(entity);
    if (damage < 1) return;

    Building& building = entity.building();
    if (entity.isCastle()) _context.level().castleDamage += building.FractionOf(damage);
    building.structure = std::max(building.structure - damage, 0);
    // Razing comes before the controller is told of the new structure, so it is updated when the
    // building's level and flags are already reset.
    if (building.structure == 0) Raze(entity);
    building.buildingController->UpdateStructure(building.FractionOf(building.structure));
}

void UnitTakeDamageSystem::Raze(GameEntity entity) {
    Building& building = entity.building();
    building.setLevel(BuildingLevel::NotConstructed);
    // Without Constructed the entity drops out of the Standing matchers, and so is no longer a
    // target for damage. An upgrade under way is dropped too.
    entity.setConstructed(false);
    entity.setUpgraded(false);
    if (entity.hasUpgrading()) entity.RemoveUpgrading();
    building.destructedCount += 1;
    building.repairsCount = 0;

    const BuildingSettings& settings = *building.buildingSettings;
    RequestSound(_context, settings.destructionSound, settings.destructionSoundBaseVolume,
                 building.buildingController->object());
}

}  // namespace Game
