/*
 * Chains the tutorial's steps: the first one not saved as completed is started as a routine, and
 * when it is done it saves itself and has the next one looked up. Progress lives in the
 * preferences, while building handles are collected from the scene at the start of a run, before a
 * step uses them. The manager outlives scene changes, so Stop has to end the routines, whiten the
 * tinted images and hide the hints when a level is left. The steps share the helpers for messages,
 * hands, build panels and pulses.
 */
#include "game/managers/TutorialManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/controllers/tutorial/TutorialPopUpController.h"
#include "game/data/SavedKeys.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Army.h"
#include "game/utils/Fighters.h"

namespace Game {
namespace {

constexpr std::string_view kPulseTag = "Pulse";

void SaveStep(TutorialStep step, bool completed) {
    Preferences::current().SetInt(TutorialManager::GetPlayerPrefsKey(step), completed ? 1 : 0);
}

}  // namespace

// The map is walked in the order of the enumeration's values, not in the order listed here, and
// ShowFirstNotCompletedStep takes its sequence from that. The settings are a base class and so are
// ready before _halfPulseTime is computed; _gameContext must stay declared ahead of the groups
// that are drawn from it.
TutorialManager::TutorialManager(TutorialManagerFields fields, TutorialSettings settings)
    : TutorialManagerFields(fields),
      TutorialSettings(std::move(settings)),
      _strategies{
          {TutorialStep::Move, &TutorialManager::MoveTutorialStrategy},
          {TutorialStep::Build, &TutorialManager::BuildTutorialStrategy},
          {TutorialStep::Fight, &TutorialManager::FightTutorialStrategy},
          {TutorialStep::Heal, &TutorialManager::HealTutorialStrategy},
          {TutorialStep::UnitProduction, &TutorialManager::UnitProductionTutorialStrategy},
          {TutorialStep::BuildingRepair, &TutorialManager::BuildingRepairTutorialStrategy},
          {TutorialStep::BuildingUpgrade, &TutorialManager::BuildingUpgradeTutorialStrategy},
          {TutorialStep::KillEnemies, &TutorialManager::KillEnemiesTutorialStrategy},
          {TutorialStep::AdvancedHireGeneral, &TutorialManager::AdvancedHireGeneralTutorialStrategy},
      },
      _gameContext(Contexts::sharedInstance().game),
      _enemyGroup(_gameContext.GetGroup(kLivingEnemies)),
      _soldierGroup(_gameContext.GetGroup(kEnlistedSoldiers)),
      _bannerGroup(_gameContext.GetGroup(GameMatcher::AllOf(GameMatcher::Banner, GameMatcher::Inited))),
      _soldierProductionGroup(
          _gameContext.GetGroup(GameMatcher::AllOf(GameMatcher::SoldierProduction, GameMatcher::Inited))),
      _generalGroup(_gameContext.GetGroup(kEnlistedGenerals)),
      _halfPulseTime(_pulseTime * 0.5f) {}

void TutorialManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
    Scene::current().activeSceneChanged.Add(*this, &TutorialManager::OnActiveSceneChanged);
}

// Runs before the step is resumed, which must not take the level's teardown for a battle won.
void TutorialManager::OnFrame() {
    // This holds for as long as the level is being left, so Stop may run in many frames in a row;
    // the later calls find no routine and an empty image list.
    if (LevelManager::instance->leaving()) Stop();
}

void TutorialManager::OnActiveSceneChanged(int, int) {
    Stop();
}

void TutorialManager::Stop() {
    // Routines end first, since a pulse still running could tint its images again after the reset.
    StopAllRoutines();
    ResetPulseColors(std::exchange(_pulsedImages, {}));
    HideAll();
}

void TutorialManager::ResetTutorial() {
    for (const auto& [step, strategy] : _strategies) {
        // The advanced step belongs to another level and has its own reset.
        if (step != TutorialStep::AdvancedHireGeneral) SaveStep(step, false);
    }
}

void TutorialManager::RunTutorial() {
    InitBuildings();
    // As a part of the level, the spawn point goes with it.
    SceneObject& spawnPoint = ObjectOf(_gameContext.levelEntity())->AddChild("SpawnPoint");
    spawnPoint.setPosition(_spawnPosition);
    _firstEnemyWave.spawnPoint = _lastEnemyWave.spawnPoint = spawnPoint;

    // These panels stay hidden until their step shows them: the barrack for unit production, the
    // mine for the upgrade, the defences for the last wave. The farm and the lumber mill are left
    // alone because the build step needs them early.
    ShowBuildPanel(*_barrack, false);
    ShowBuildPanel(*_mine, false);
    ShowDefenceBuildPanels(false);
    _healZone = Scene::current().Find(kHealZoneName);
    _healZone->SetActive(false);
    ShowFirstNotCompletedStep();
}

void TutorialManager::ResetAdvancedTutorial() {
    SaveStep(TutorialStep::AdvancedHireGeneral, false);
}

void TutorialManager::RunAdvancedTutorial() {
    if (IsStepCompleted(TutorialStep::AdvancedHireGeneral)) return;
    InitBuildings();
    // Started directly, because a search for the first uncompleted step could pick one that
    // belongs to the first level.
    TryShowStep(TutorialStep::AdvancedHireGeneral);
}

void TutorialManager::InitBuildings() {
    // The lists are appended to below and the manager survives the level, so without clearing they
    // would still hold the previous level's buildings. The single handles are simply overwritten;
    // of several buildings of one kind, the last one found stays.
    _walls.clear();
    _towers.clear();
    for (const auto& building : Scene::current().FindAll<BuildingController>()) {
        // clang-format off
        switch (building->type()) {
            case BuildingType::Castle:     _castle = building; break;
            case BuildingType::Tower:      _towers.push_back(building); break;
            case BuildingType::Wall:       _walls.push_back(building); break;
            case BuildingType::Gate:       _gate = building; break;
            case BuildingType::Farm:       _farm = building; break;
            case BuildingType::Barack:     _barrack = building; break;
            case BuildingType::LumberMill: _lumberMill = building; break;
            case BuildingType::Mine:       _mine = building; break;
            case BuildingType::Archery:    break;
        }
        // clang-format on
    }
}

std::string TutorialManager::GetPlayerPrefsKey(TutorialStep tutorialStep) {
    return SavedKeys::Tutorial(tutorialStep);
}

bool TutorialManager::IsStepCompleted(TutorialStep tutorialStep) {
    return Preferences::current().GetInt(GetPlayerPrefsKey(tutorialStep)) > 0;
}

// Starts one step at most, and nothing once all are completed.
void TutorialManager::ShowFirstNotCompletedStep() {
    for (const auto& [step, strategy] : _strategies) {
        if (!IsStepCompleted(step)) return TryShowStep(step);
    }
}

void TutorialManager::TryShowStep(TutorialStep tutorialStep) {
    // A step without an entry in the map makes at() throw.
    StartRoutine((this->*_strategies.at(tutorialStep))());
    if (tutorialStep == TutorialStep::Move) AnalyticsManager::instance->LogTutorialBeginEvent();
}

void TutorialManager::SetStepCompleted(TutorialStep tutorialStep) {
    SaveStep(tutorialStep, true);
    // For analytics the tutorial ends with the last wave; the advanced step reports just its
    // achievement.
    if (tutorialStep == TutorialStep::KillEnemies) AnalyticsManager::instance->LogTutorialCompleteEvent();
    AnalyticsManager::instance->LogUnlockAchievementEvent(
        fmt::format("CompletedTutorialStep_{}", NameOf(tutorialStep)));
}

// The order matters: hiding comes first so that it can't remove the next step's hints, and saving
// precedes the search, which would otherwise start the same step again.
void TutorialManager::CompleteAndGoOn(TutorialStep tutorialStep) {
    HideAll();
    SetStepCompleted(tutorialStep);
    ShowFirstNotCompletedStep();
}

void TutorialManager::Say(const std::string& text) const {
    _tutorialPopUpController->Init(text, false);
    _tutorialPopUpController->object().SetActive(true);
}

// The index isn't checked; there are two hands, 0 and 1.
void TutorialManager::PointAt(SceneObject& target, std::size_t hand, HandLesson lesson) const {
    _tutorialHandControllers[hand]->SetTarget(target, lesson);
    ShowHand(true, hand);
}

bool TutorialManager::IsPointingAt(const SceneObject& object) const {
    return std::ranges::any_of(_tutorialHandControllers, [&object](const Handle<TutorialHandController>& hand) {
        // Hiding a hand doesn't clear its target, so the hand must also be active to count as
        // pointing.
        return hand && hand->object().activeInScene() && hand->target() && object.IsWithin(*hand->target());
    });
}

void TutorialManager::ShowHand(bool shown, std::size_t hand) const {
    _tutorialHandControllers[hand]->object().SetActive(shown);
}

void TutorialManager::HideMessage() const {
    _tutorialPopUpController->object().SetActive(false);
}

void TutorialManager::HideAll() const {
    _tutorialJoystickController->object().SetActive(false);
    HideMessage();
    for (const auto& hand : _tutorialHandControllers) hand->object().SetActive(false);
}

// Switches the parent of the build button, which leaves the building itself visible.
void TutorialManager::ShowBuildPanel(const BuildingController& building, bool shown) {
    building.buildButton()->object().parent()->SetActive(shown);
}

void TutorialManager::ShowDefenceBuildPanels(bool shown) const {
    ShowBuildPanel(*_gate, shown);
    for (const auto& tower : _towers) ShowBuildPanel(*tower, shown);
    for (const auto& wall : _walls) ShowBuildPanel(*wall, shown);
}

TutorialManager::Pulse TutorialManager::StartPulse(SceneObject& target) {
    const Images images = GetImages(target);
    // Remembered so that Stop can whiten them even if the step is cut off before its StopPulse.
    // Entries stay after a normal StopPulse, and whitening them once more changes nothing.
    _pulsedImages.insert(_pulsedImages.end(), images.begin(), images.end());
    return {images, StartRoutine(PulseRoutine(images))};
}

void TutorialManager::StopPulse(const Pulse& pulse) {
    pulse.routine.Stop();
    ResetPulseColors(pulse.images);
}

// Searches the target's whole tree but keeps just the tagged images. If none is tagged, the pulse
// routine ends at once.
TutorialManager::Images TutorialManager::GetImages(SceneObject& target) {
    Images images = target.GetAllInTree<Image>();
    std::erase_if(images, [](const Handle<Image>& image) { return image->object().tag() != kPulseTag; });
    return images;
}

// The phase comes from the game clock, so that all images pulse together.
Routine TutorialManager::PulseRoutine(Images images) const {
    while (!images.empty()) {
        const auto phase = static_cast<float>(std::fmod(Clock::current().time(), _pulseTime));
        // Swings from the pulse color to white and back once per _pulseTime, which must not be
        // zero. With a time of 2 the half is 1: phase 0 gives 1, the full pulse color, phase 0.5
        // gives 0.5, phase 1 gives 0, which is white, and phase 1.5 gives 0.5 again.
        const Color color = Lerp(kWhite, _pulseColor, Clamp01(std::abs(_halfPulseTime - phase) / _halfPulseTime));
        for (const auto& image : images) {
            // An image can be destroyed or switched off while the routine runs.
            if (image && image->activeAndEnabled()) image->setColor(color);
        }
        co_await NextFrame();
    }
}

// White is taken as the resting color of every pulsing image; one with a tint of its own would
// lose it here.
void TutorialManager::ResetPulseColors(const Images& images) {
    for (const auto& image : images) {
        if (image) image->setColor(kWhite);
    }
}

}  // namespace Game
