/*
 * Advances the buildings' requests, spawns the units that are done, and then deals out the free
 * places and the stock. The order in Execute matters: the room is counted after the timers have
 * run, and waiting repeats take their share of it before the buttons are refreshed, so a button
 * does not offer a place or a price that a repeat has just used up. A repeating request alternates
 * between running and paused, where paused means that its next unit is not paid for yet.
 */
#include "game/systems/economy/SoldierProductionSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/managers/GeneralUpgradeManager.h"
#include "game/systems/buildings/Prices.h"
#include "game/utils/Army.h"
#include "game/utils/Buildings.h"
#include "game/utils/ShownObjects.h"
#include "game/utils/Upgrades.h"

namespace Game {

namespace {

// Keeps two units made in a row from standing on the very same point.
constexpr float kSpawnScatter = 0.2f;

// The cooldown upgrade takes a fixed amount per level off a general's time: a duration of 30 with
// a multiplier of 2 at level 4 gives 22. The level is read on each call, so an upgrade also
// shortens a request already under way.
float EffectiveDuration(const SoldierProduction& request) {
    if (!request.unitSettings->isGeneral) return request.duration;
    const int level = GeneralUpgradeManager::instance->GetUpgradeValue(UpgradeType::Cooldown);
    return request.duration - request.unitSettings->cooldownUpgradeMultiplier * static_cast<float>(level);
}

// A castle shows its request on every button, while another building shows it just on the button
// of the unit being made.
float Progress(GameEntity building, const UnitSettings* unit) {
    if (!building.hasSoldierProduction()) return 0;
    const SoldierProduction& request = building.soldierProduction();
    return building.isCastle() || request.unitSettings == unit ? request.timer / EffectiveDuration(request) : 0;
}

}  // namespace

SoldierProductionSystem::SoldierProductionSystem(GameContext& context, LevelData& levelData,
                                                 const GameSettings& gameSettings)
    : _context(context),
      _levelData(levelData),
      _gameSettings(gameSettings),
      _soldierProductionGroup(
          context.GetGroup(GameMatcher::AllOf(GameMatcher::SoldierProduction, GameMatcher::Inited))),
      _soldierGroup(context.GetGroup(kEnlistedSoldiers)),
      _generalGroup(context.GetGroup(kEnlistedGenerals)),
      _buildingGroup(context.GetGroup(kBuildings)) {}

void SoldierProductionSystem::Execute() {
    for (GameEntity building : _soldierProductionGroup) Advance(building);
    Room room = CountRoom();
    ResumeRepeats(room);
    for (GameEntity building : _buildingGroup) RefreshButtons(building, room);
    DropCancelledWaits();
}

void SoldierProductionSystem::Advance(GameEntity building) {
    SoldierProduction& request = building.soldierProduction();
    if (request.paused) return;
    request.timer += DeltaTime();
    if (request.timer < EffectiveDuration(request)) return;

    // Spawning comes first because it reads the settings of the finished unit, which a repeat may
    // replace below.
    Spawn(request);
    // A negative value means no repeat. Otherwise it is the index of the production entry to make
    // next.
    if (request.infinity < 0) return building.RemoveSoldierProduction();
    const SoldierProductionSettings& repeated =
        BuildingSettingsOf(building).soldierProductionSettings.at(request.infinity);
    request.unitSettings = repeated.unitSettings;
    request.duration = repeated.duration;
    request.timer = 0;
    // The next unit has to wait for ResumeRepeats, which charges for it and takes its place. With
    // enough stock and room that happens later in the same run.
    request.paused = true;
}

void SoldierProductionSystem::Spawn(const SoldierProduction& request) {
    GameEntity unit = _context.CreateEntity();
    if (request.unitSettings->isGeneral) {
        unit.setGeneral(true);
        unit.AddHeal(0.0f);
    }
    unit.AddUnit(request.unitSettings, 0, GameEntity());
    // The unit starts with 0 health and is filled here, since FullHealth takes the entity and so
    // needs the unit on it.
    unit.unit().health = FullHealth(unit);

    const float dx = Random::current().Range(-kSpawnScatter, kSpawnScatter);
    const float dz = Random::current().Range(-kSpawnScatter, kSpawnScatter);
    RequestObject(unit, request.unitSettings->assetReference, request.spawnPosition + Vec3(dx, 0, dz));
}

// Every running request holds a soldier's place, that of a general too.
SoldierProductionSystem::Room SoldierProductionSystem::CountRoom() const {
    Room room{.soldiers = SoldierCap(_gameSettings, _buildingGroup) - _soldierGroup.count(),
              .generals = _gameSettings.maxGeneralsCount - _generalGroup.count()};
    for (GameEntity building : _soldierProductionGroup) {
        // A paused repeat holds no place yet. With a cap of 10, 7 soldiers and two running
        // requests, one place is left.
        if (!building.soldierProduction().paused) --room.soldiers;
    }
    return room;
}

bool SoldierProductionSystem::CanStart(const UnitSettings& unit, const Room& room) const {
    // The room may be negative, as when the cap drops below the count, hence the test for more
    // than zero.
    return (unit.isGeneral ? room.generals : room.soldiers) > 0 && _levelData.IsResourcesEnough(unit.productionCost);
}

void SoldierProductionSystem::ResumeRepeats(Room& room) {
    for (GameEntity building : _soldierProductionGroup) {
        SoldierProduction& request = building.soldierProduction();
        if (request.infinity < 0 || !request.paused || !CanStart(*request.unitSettings, room)) continue;
        request.paused = false;
        request.timer = 0;
        // Stock and room are reduced inside the loop, so the next building is judged by what
        // remains: with one place left and two soldier repeats waiting, just the first resumes.
        _levelData.Pay(request.unitSettings->productionCost);
        --room.soldiers;
    }
}

void SoldierProductionSystem::RefreshButtons(GameEntity building, const Room& room) const {
    BuildingController& controller = ControllerOf(building);
    for (int button = 0; button < ShownProductionButtons(building); ++button) {
        const UnitSettings& unit = ProductionOf(building, button);
        controller.SetProductionButtonsInteractable(button, CanStart(unit, room));
        ShowPrice(building, _levelData.resources, button);
        controller.SetProductionButtonsTimer(button, Progress(building, &unit));
        // The request stores an index into the building's settings, not a button number, so the
        // button is mapped to its slot before comparing.
        const bool repeats = building.hasSoldierProduction() &&
                             building.soldierProduction().infinity == controller.ProductionSlot(button);
        controller.SetProductionButtonsInfinity(button, repeats);
    }
}

// A repeat that was switched off while it waited to be paid.
void SoldierProductionSystem::DropCancelledWaits() {
    for (GameEntity building : _soldierProductionGroup) {
        const SoldierProduction& request = building.soldierProduction();
        // Advance skips paused requests and ResumeRepeats skips those without a repeat, so this
        // system would otherwise leave such a request on the building for good.
        if (request.paused && request.infinity < 0) building.RemoveSoldierProduction();
    }
}

}  // namespace Game
