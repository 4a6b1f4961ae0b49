// The steps of TutorialManager, in the order in which the player meets them.
#include <algorithm>

#include "engine/input/Pointers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/GameController.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/controllers/hud/UnitsPanelController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/managers/LevelManager.h"
#include "game/managers/TutorialManager.h"
#include "game/utils/Upgrades.h"

namespace Game {
namespace {

// In health points below full health.
constexpr int kHealLessonWound = 2;
constexpr float kArmyLimitReadingTime = 5;
constexpr float kLastWaveReadingTime = 7;

bool IsBuilt(const BuildingController& building) {
    return building.level() == BuildingLevel::Constructed;
}

// Also true while construction is under way, so the hand can leave a plot as soon as the player
// has ordered the building.
bool IsBegun(const BuildingController& building) {
    return IsBuilt(building) || building.level() == BuildingLevel::Construction;
}

// Counts the wave's first group of units, which must exist: 10 units with a delay of 0.5 take 5
// seconds.
float SpawnTimeOf(const EnemyWave& wave) {
    return wave.spawnDelay * static_cast<float>(wave.units.front().count);
}

Resources& Stock() {
    return LevelManager::instance->levelData().resources;
}

// Takes one point off an undamaged building, so that the repair step has something to wait for;
// one that is already damaged is left as it is.
void Scratch(BuildingController& controller) {
    Building& building = controller.entity().building();
    if (building.structure != building.structureMax) return;
    --building.structure;
    controller.UpdateStructure(building.FractionOf(building.structure));
}

// Raises each amount to the cost and never lowers one: with a cost of 50 gold and 20 wood, a stock
// of 30 and 80 becomes 50 and 80. Food is not topped up.
void TopUpStock(const Resources& cost) {
    for (const auto amount : {&Resources::gold, &Resources::wood, &Resources::stone}) {
        Stock().*amount = std::max(Stock().*amount, cost.*amount);
    }
}

}  // namespace

// The hand stays on the target afterwards, so the caller must move or hide it. If Stop ends the
// routine during the wait, StopPulse is not reached and the colors are restored through
// _pulsedImages.
Routine TutorialManager::HighlightUntil(Handle<SceneObject> target, std::function<bool()> done) {
    PointAt(*target);
    const Pulse pulse = StartPulse(*target);
    co_await Until(done);
    StopPulse(pulse);
}

Routine TutorialManager::MoveTutorialStrategy() {
    _tutorialJoystickController->object().SetActive(true);
    // Any touch counts, wherever it lands.
    co_await Until([] { return !Pointers::current().touches().empty(); });
    CompleteAndGoOn(TutorialStep::Move);
}

Routine TutorialManager::BuildTutorialStrategy() {
    Say(_buildText);
    const std::array plots{_farm, _lumberMill};
    std::array<Pulse, 2> pulses;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        PointAt(plots[i]->object(), i);
        pulses[i] = StartPulse(plots[i]->object());
    }
    while (true) {
        for (std::size_t i = 0; i < plots.size(); ++i) {
            // The hand goes when construction begins, the pulse when it ends. StopPulse is
            // repeated each frame for a finished building while the other is awaited, which just
            // whitens its images again.
            ShowHand(!IsBegun(*plots[i]), i);
            if (IsBuilt(*plots[i])) StopPulse(pulses[i]);
        }
        if (IsBuilt(*_farm) && IsBuilt(*_lumberMill)) break;
        co_await NextFrame();
    }
    CompleteAndGoOn(TutorialStep::Build);
}

Routine TutorialManager::FightTutorialStrategy() {
    Say(_fightText);
    _gameContext.SetEnemySpawner({.enemyWaves = {_firstEnemyWave}, .spawnRange = _spawnRange});
    // Before the first enemy appears the group is empty too, so without this wait the step could
    // count as won at once.
    co_await Seconds(SpawnTimeOf(_firstEnemyWave));
    co_await Until([this] { return _enemyGroup.empty(); });
    CompleteAndGoOn(TutorialStep::Fight);
}

Routine TutorialManager::HealTutorialStrategy() {
    _healZone->SetActive(true);
    const GameEntity hero = _gameContext.heroEntity();
    // A fallen hero must be back first, or the wound below would be computed from a health of
    // zero.
    co_await Until([hero] { return hero.unit().health > 0; });

    const int fullHealth = FullHealth(hero);
    // Wounds him only as far as needed: with a full health of 20, a hero at 20 drops to 18, while
    // one at 7 stays at 7.
    const int wounded = std::min(hero.unit().health, fullHealth - kHealLessonWound);
    hero.unit().health = wounded;
    // He is to walk to the castle, not to press what it offers.
    PointAt(_castle->object(), 0, HandLesson::Place);
    Say(_healText);
    // Any change of health ends this wait, a further loss included; the step itself lasts until he
    // is fully healed.
    co_await Until([=] { return hero.unit().health != wounded; });

    ShowHand(false);
    co_await Until([=] { return hero.unit().health >= fullHealth; });
    _healZone->SetActive(false);
    CompleteAndGoOn(TutorialStep::Heal);
}

Routine TutorialManager::UnitProductionTutorialStrategy() {
    // RunTutorial hid this panel, and the player can't build the barrack without it.
    ShowBuildPanel(*_barrack, true);
    Say(_buildBarrackText);
    co_await HighlightUntil(_barrack->object(), [this] { return IsBuilt(*_barrack); });

    Say(_unitProductionText);
    // The count covers all enlisted soldiers, not just those trained since the message appeared.
    co_await HighlightUntil(_barrack->productionButtons().front()->object(),
                            [this] { return _soldierGroup.count() >= _productionSoldiersCount; });

    Say(_limitUnitsText);
    PointAt(Scene::current().Find<UnitsPanelController>()->object());
    co_await Seconds(kArmyLimitReadingTime);

    co_await TeachBanner();
    CompleteAndGoOn(TutorialStep::UnitProduction);
}

Routine TutorialManager::TeachBanner() {
    const Handle<SceneObject> toggle = Scene::current().Find<GameController>()->bannerToggle()->object();
    Say(_bannerOnText);
    // The banner has to appear and then vanish, so the player uses the toggle both ways.
    co_await HighlightUntil(toggle, [this] { return !_bannerGroup.empty(); });
    Say(_bannerOffText);
    co_await HighlightUntil(toggle, [this] { return _bannerGroup.empty(); });
}

Routine TutorialManager::BuildingRepairTutorialStrategy() {
    Scratch(*_castle);
    Say(_buildingRepairText);
    co_await HighlightUntil(_castle->object(), [this] {
        const Building& castle = _castle->entity().building();
        return castle.structure >= castle.structureMax;
    });
    CompleteAndGoOn(TutorialStep::BuildingRepair);
}

Routine TutorialManager::BuildingUpgradeTutorialStrategy() {
    ShowBuildPanel(*_mine, true);
    Say(_buildingMineText);
    co_await HighlightUntil(_mine->object(), [this] { return _mine->entity().isConstructed(); });

    // Done after the mine is built, so that its price can't eat into what the upgrade needs.
    TopUpStock(_castle->entity().building().buildingSettings->upgradeCost);
    Say(_buildingUpgradeText);
    co_await HighlightUntil(_castle->object(), [this] { return _castle->entity().isUpgraded(); });
    CompleteAndGoOn(TutorialStep::BuildingUpgrade);
}

Routine TutorialManager::KillEnemiesTutorialStrategy() {
    ShowDefenceBuildPanels(true);
    Say(_killEnemiesText);
    // Reuses the spawner that the fight step set up, so that step must have run earlier in this
    // level.
    _gameContext.enemySpawner().enemyWaves = {_lastEnemyWave};
    _gameContext.enemySpawner().timer = 0;
    // Covers the whole spawn, so the empty group isn't mistaken for a victory, and leaves time to
    // read: a spawn of 5 seconds makes a wait of 12.
    co_await Seconds(SpawnTimeOf(_lastEnemyWave) + kLastWaveReadingTime);

    HideMessage();
    co_await Until([this] { return _enemyGroup.empty(); });
    CompleteAndGoOn(TutorialStep::KillEnemies);
}

Routine TutorialManager::AdvancedHireGeneralTutorialStrategy() {
    // The search for the next step also leads here after the last wave of the first tutorial; on
    // any level but the configured one the routine ends without saving anything.
    if (LevelManager::instance->levelId() != _advancedTutorialLevelId) co_return;

    const Resources& price = _generalUnitSettings->productionCost;
    // Added on top of the stock, so the player can pay the gold and food however little he has.
    Stock() += {.gold = price.gold, .food = price.food};
    Say(_advancedHireGeneralText);
    // Satisfied once any building has a general in production, before he is ready; the wait
    // further down is for the general himself.
    co_await HighlightUntil(_castle->productionButtons().front()->object(), [this] {
        return std::ranges::any_of(_soldierProductionGroup, [](GameEntity building) {
            return building.soldierProduction().unitSettings->isGeneral;
        });
    });

    ShowHand(false);
    Say(_advancedGeneralInfoText);
    co_await Until([this] { return !_generalGroup.empty(); });
    HideMessage();
    // Not CompleteAndGoOn, which would go on to start any first-level step that is still
    // uncompleted.
    SetStepCompleted(TutorialStep::AdvancedHireGeneral);
}

}  // namespace Game
