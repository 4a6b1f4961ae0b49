/*
 * Carries a building from its starting level through construction, upgrade and repair. New
 * buildings are set up once, which ties their button signals to the handlers here. A handler takes
 * the price from the level's stock, then sets the new level and adds a timer component, and later
 * frames advance that timer until the level is completed. Completion refills the structure and
 * switches production and healing to what the new level offers. Buttons are priced at the end of
 * each frame, from the state that these steps leave.
 */
#include "game/systems/buildings/BuildingBuildSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/data/SavedKeys.h"
#include "game/systems/buildings/Prices.h"
#include "game/utils/Buildings.h"
#include "game/utils/Sounds.h"

namespace Game {

namespace {

// A building with no completed level has both values at 0 and so does not count as damaged.
bool IsDamaged(GameEntity building) {
    return building.building().structure < building.building().structureMax;
}

// A wait is found to be over one frame after its timer has reached the waiting time.
bool Wait(float& timer, float waitingTime) {
    // With a waiting time of 1 and frames of 0.5, the timer reaches 1 in the second call, and the
    // third returns true.
    if (timer >= waitingTime) return true;
    timer += DeltaTime();
    return false;
}

// Takes the maximum from the last completed level and refills to it, so finishing an upgrade also
// mends the building.
void UpdateBuildingStructure(GameEntity entity) {
    Building& building = entity.building();
    const auto& structures = building.buildingSettings->structure;
    // The cap lets a short list serve higher levels: with two levels completed and the single
    // entry 100, the maximum is 100. Zero levels are handled apart, as there is no entry before
    // the first.
    const std::size_t levels = std::min(CompletedLevels(entity), structures.size());
    building.structureMax = levels > 0 ? structures[levels - 1] : 0;
    building.structure = building.structureMax;
    building.buildingController->UpdateStructure(1);
    // Damage still attached to the building is dropped, so that it does not carry over to the
    // refilled structure.
    if (entity.hasDamage()) entity.RemoveDamage();
}

void UpdateBuildingProduction(GameEntity building) {
    if (LevelEntry(building, BuildingSettingsOf(building).resourcesProductions)) {
        // Replacing works whether or not the component is there, and starts its value again from
        // 0.
        building.ReplaceResourcesProduction(0.0f);
    } else if (building.hasResourcesProduction()) {
        building.RemoveResourcesProduction();
    }
}

void UpdateBuildingHealZone(GameEntity building) {
    if (const float* radius = LevelEntry(building, BuildingSettingsOf(building).healZones)) {
        // The component holds the square of the radius, 25 for a radius of 5, so whoever reads it
        // must compare it with a squared distance.
        building.ReplaceHealZone(Square(*radius));
    } else if (building.hasHealZone()) {
        building.RemoveHealZone();
    }
}

// The flags and the level are set first, because the three updates after them look up their values
// by the level that the building has completed.
void Complete(GameEntity building, BuildingLevel level) {
    building.setConstructed(true);
    building.setUpgraded(level == BuildingLevel::Upgraded);
    building.building().setLevel(level);
    UpdateBuildingStructure(building);
    UpdateBuildingProduction(building);
    UpdateBuildingHealZone(building);
}

// Brings a building into the state that its starting level implies, without payment or sound.
// Completed levels go the same way as a finished construction; unfinished ones get the timer
// component that Execute advances.
void EnterStartLevel(GameEntity building) {
    const BuildingLevel level = building.building().level();
    if (level == BuildingLevel::Constructed || level == BuildingLevel::Upgraded) return Complete(building, level);
    // The wait starts from the beginning. Without this component the building would never enter
    // the group that finishes it.
    if (level == BuildingLevel::Construction) building.AddConstruction(0.0f);
    if (level == BuildingLevel::Upgrading) {
        // An upgrade runs on a building that already stands, so it must count as constructed
        // before the upgrade is over.
        building.setConstructed(true);
        building.AddUpgrading(0.0f);
    }
    UpdateBuildingStructure(building);
}

// The saved index is read against the number of flags. An empty list makes at() throw.
void RaiseChosenFlag(GameEntity building, const FlagsSettings& settings) {
    const FlagsSettings::Flag& flag =
        settings.flags.at(SavedKeys::ReadIndex(SavedKeys::kFlagId, settings.flags.size()));
    ControllerOf(building).UpdateFlags(settings.texture, flag.offset);
}

}  // namespace

// The level data and the settings are held by reference and must outlive this system.
BuildingBuildSystem::BuildingBuildSystem(GameContext& context, LevelData& levelData, const GameSettings& gameSettings)
    : _context(context),
      _levelData(levelData),
      _gameSettings(gameSettings),
      _notInitedBuildingGroup(context.GetGroup(GameMatcher::Building.NoneOf(GameMatcher::Inited))),
      _constructionBuildingGroup(context.GetGroup(kBuildings.AllOf(GameMatcher::Construction))),
      _upgradingBuildingGroup(context.GetGroup(Standing(GameMatcher::Upgrading))),
      _notConstructedBuildingGroup(context.GetGroup(kBuildings.NoneOf(GameMatcher::Constructed))),
      _notUpgradedBuildingGroup(context.GetGroup(Standing(GameMatcher::Building).NoneOf(GameMatcher::Upgraded))),
      _upgradedBuildingGroup(context.GetGroup(Standing(GameMatcher::Upgraded))) {}

// Setting up comes first, so that a new building has its level and handlers before anything else
// looks at it. The buttons come last, so that a building finished in this frame already shows its
// next offer.
void BuildingBuildSystem::Execute() {
    for (GameEntity building : _notInitedBuildingGroup) SetUp(building);
    for (GameEntity building : _constructionBuildingGroup) AdvanceConstruction(building);
    for (GameEntity building : _upgradingBuildingGroup) AdvanceUpgrade(building);
    RefreshButtons();
}

// Nothing is owed for a whole building. Otherwise the price follows the level that stands: the
// upgrade cost once upgraded, the build cost before that.
Resources BuildingBuildSystem::GetRepairCost(GameEntity entity) {
    const Building& building = entity.building();
    if (!IsDamaged(entity)) return {};
    const Resources base = entity.isUpgraded() ? building.buildingSettings->upgradeCost : building.GetBuildCost();
    // The first repair is charged at a factor of 1, as the count is still 0. With a coefficient of
    // 0.5 and two repairs made, the factor is 2; a quarter of the structure missing on a base of
    // 100 wood then costs 2 * 100 * 0.25 = 50.
    const float factor = building.buildingSettings->repairCoefficient * static_cast<float>(building.repairsCount) + 1;
    const float missing = 1 - building.FractionOf(building.structure);
    // Each resource is rounded up on its own, so slight damage still costs at least 1 of whatever
    // the base price contains.
    auto share = [&](int amount) { return CeilToInt(factor * static_cast<float>(amount) * missing); };
    return {share(base.gold), share(base.food), share(base.wood), share(base.stone)};
}

void BuildingBuildSystem::SetUp(GameEntity building) {
    Subscribe(building);
    EnterStartLevel(building);
    if (building.isBuildingFlag()) RaiseChosenFlag(building, _gameSettings.flagsSettings);
    // Takes the building out of the group of newcomers. Were it left there, the handlers would be
    // added again and one press would act several times.
    building.setInited(true);
}

void BuildingBuildSystem::Subscribe(GameEntity building) {
    BuildingController& controller = ControllerOf(building);
    // The buttons can outlast the entity while the level is being left; the entity never outlasts this system.
    auto handler = [this, building]<class... Args>(void (BuildingBuildSystem::*method)(GameEntity, Args...)) {
        // Args is deduced from the method, so one wrapper fits them all: it is empty for OnBuild
        // and holds the cost for OnBuyUnit.
        return [this, building, method](Args... args) {
            if (building) (this->*method)(building, args...);
        };
    };
    controller.buildButtonClick.Add(handler(&BuildingBuildSystem::OnBuild));
    controller.upgradeButtonClick.Add(handler(&BuildingBuildSystem::OnUpgrade));
    controller.repairButtonClick.Add(handler(&BuildingBuildSystem::OnRepair));
    controller.buyUnit.Add(handler(&BuildingBuildSystem::OnBuyUnit));
}

void BuildingBuildSystem::AdvanceConstruction(GameEntity building) {
    if (!Wait(building.construction().timer, _gameSettings.constructionWaitingTime)) return;
    // Removed as the level completes, so that the building is not completed again in the next
    // frame.
    building.RemoveConstruction();
    Complete(building, BuildingLevel::Constructed);
    PlayAt(building, BuildingSettingsOf(building).constructedSound,
           BuildingSettingsOf(building).constructedSoundBaseVolume);
}

void BuildingBuildSystem::AdvanceUpgrade(GameEntity building) {
    if (!Wait(building.upgrading().timer, _gameSettings.upgradingWaitingTime)) return;
    building.RemoveUpgrading();
    Complete(building, BuildingLevel::Upgraded);
    PlayAt(building, BuildingSettingsOf(building).upgradedSound, BuildingSettingsOf(building).upgradedSoundBaseVolume);
}

// The order of the tests decides the offer. A damaged building shows its repair even if an upgrade
// is still open, and an upgraded one can only show a repair, which costs nothing while it is
// whole.
Resources BuildingBuildSystem::GetShownCost(GameEntity building) {
    if (!building.isConstructed()) return building.building().GetBuildCost();
    if (building.isUpgraded() || IsDamaged(building)) return GetRepairCost(building);
    return BuildingSettingsOf(building).upgradeCost;
}

void BuildingBuildSystem::RefreshButtons() {
    for (GameEntity building : _notConstructedBuildingGroup) ShowPrice(building, _levelData.resources);
    for (GameEntity building : _notUpgradedBuildingGroup) ShowPrice(building, _levelData.resources);
    for (GameEntity building : _upgradedBuildingGroup) ShowPrice(building, _levelData.resources);
}

bool BuildingBuildSystem::IsAllowed(GameEntity building) {
    if (!building.isConstructed() || IsDamaged(building)) return true;
    // The repair cost of a whole, upgraded building is zero, which any stock covers, so it is this
    // answer that keeps its button disabled.
    if (building.isUpgraded()) return false;
    const GameEntity castle = Contexts::sharedInstance().game.castleEntity();
    return building.isCastle() || castle.Matches(Standing(GameMatcher::Castle).AllOf(GameMatcher::Upgraded));
}

void BuildingBuildSystem::OnBuild(GameEntity entity) {
    Building& building = entity.building();
    // The level is tested before paying, so a second press during construction takes nothing from
    // the stock. TryPay must stay last, since it takes the resources as soon as it succeeds.
    if (building.level() != BuildingLevel::NotConstructed || !TryPay(building.GetBuildCost())) return;
    building.setLevel(BuildingLevel::Construction);
    // The next repair is charged at the base factor again.
    building.repairsCount = 0;
    entity.AddConstruction(0.0f);
    PlayAt(entity, BuildingSettingsOf(entity).constructionSound,
           BuildingSettingsOf(entity).constructionSoundBaseVolume);
}

void BuildingBuildSystem::OnUpgrade(GameEntity entity) {
    Building& building = entity.building();
    // Only the Constructed level passes, so neither a running upgrade nor a finished one is paid
    // for twice.
    if (building.level() != BuildingLevel::Constructed || !TryPay(BuildingSettingsOf(entity).upgradeCost)) return;
    building.setLevel(BuildingLevel::Upgrading);
    building.repairsCount = 0;
    entity.AddUpgrading(0.0f);
    PlayAt(entity, BuildingSettingsOf(entity).upgradingSound, BuildingSettingsOf(entity).upgradingSoundBaseVolume);
}

void BuildingBuildSystem::OnRepair(GameEntity entity) {
    Building& building = entity.building();
    // The price depends on the missing structure and on the repair count, so it is paid before
    // either changes.
    if (!entity.isConstructed() || !TryPay(GetRepairCost(entity))) return;
    ++building.repairsCount;
    building.structure = building.structureMax;
    building.buildingController->UpdateStructure(1);
    PlayAt(entity, BuildingSettingsOf(entity).repairSound, BuildingSettingsOf(entity).repairSoundBaseVolume);
}

// The building has already made its request, which is taken back if it cannot be paid.
void BuildingBuildSystem::OnBuyUnit(GameEntity building, const Resources& cost) {
    // Payment is tried first, so a request that has been paid for stays. The second test avoids
    // removing a component that is not there.
    if (!TryPay(cost) && building.hasSoldierProduction()) building.RemoveSoldierProduction();
}

// Buttons are enabled once a frame, so two of them may both be pressed on a stock that covers only one.
bool BuildingBuildSystem::TryPay(const Resources& cost) {
    // Either the whole cost is taken or none of it. With 100 gold and two presses at 60, the first
    // leaves 40 and the second is refused.
    if (!_levelData.IsResourcesEnough(cost)) return false;
    _levelData.Pay(cost);
    return true;
}

void BuildingBuildSystem::PlayAt(GameEntity building, const AudioClipRef& clip, float volume) {
    RequestSound(_context, clip, volume, ControllerOf(building).object());
}

}  // namespace Game
