// Runs the tutorial: eight steps on the first level, and the hiring of a general on a later one. A step is a routine
// that shows what to do, waits until the player has done it and saves that it is done; see TutorialSteps.cpp.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/data/Enums.h"
#include "game/settings/TutorialSettings.h"
#include "game/world/Contexts.h"

namespace engine {
class Image;
}

namespace Game {

class BuildingController;
class TutorialJoystickController;
class TutorialPopUpController;

struct TutorialManagerFields {
    Handle<TutorialPopUpController> _tutorialPopUpController{};
    std::array<Handle<TutorialHandController>, 2> _tutorialHandControllers{};
    Handle<TutorialJoystickController> _tutorialJoystickController{};
};

class TutorialManager : public Component, private TutorialManagerFields, private TutorialSettings {
public:
    static inline Handle<TutorialManager> instance;

    // The name of the first level's object that marks the castle's heal zone.
    static constexpr std::string_view kHealZoneName = "HealZone";

    TutorialManager(TutorialManagerFields fields, TutorialSettings settings);

    // Both tutorials replay at every start of their level, so each run follows a reset.
    void ResetTutorial();
    void RunTutorial();
    void ResetAdvancedTutorial();
    void RunAdvancedTutorial();

    static std::string GetPlayerPrefsKey(TutorialStep tutorialStep);
    static bool IsStepCompleted(TutorialStep tutorialStep);

    // Whether a shown hand points at this object, or at what it belongs to.
    bool IsPointingAt(const SceneObject& object) const;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    using Images = std::vector<Handle<Image>>;

    struct Pulse {
        Images images;
        RoutineHandle routine;
    };

    void InitBuildings();
    void ShowFirstNotCompletedStep();
    void TryShowStep(TutorialStep tutorialStep);
    void SetStepCompleted(TutorialStep tutorialStep);
    void CompleteAndGoOn(TutorialStep tutorialStep);
    void OnActiveSceneChanged(int current, int next);
    void Stop();

    Routine MoveTutorialStrategy();
    Routine BuildTutorialStrategy();
    Routine FightTutorialStrategy();
    Routine HealTutorialStrategy();
    Routine UnitProductionTutorialStrategy();
    Routine BuildingRepairTutorialStrategy();
    Routine BuildingUpgradeTutorialStrategy();
    Routine KillEnemiesTutorialStrategy();
    Routine AdvancedHireGeneralTutorialStrategy();

    Routine TeachBanner();
    // Points at a target and makes it pulse until `done` holds.
    Routine HighlightUntil(Handle<SceneObject> target, std::function<bool()> done);

    void Say(const std::string& text) const;
    void PointAt(SceneObject& target, std::size_t hand = 0, HandLesson lesson = HandLesson::Offer) const;
    void ShowHand(bool shown, std::size_t hand = 0) const;
    void HideMessage() const;
    void HideAll() const;
    static void ShowBuildPanel(const BuildingController& building, bool shown);
    void ShowDefenceBuildPanels(bool shown) const;

    Pulse StartPulse(SceneObject& target);
    static void StopPulse(const Pulse& pulse);
    static Images GetImages(SceneObject& target);
    Routine PulseRoutine(Images images) const;
    static void ResetPulseColors(const Images& images);

    std::map<TutorialStep, Routine (TutorialManager::*)()> _strategies;
    Handle<BuildingController> _farm;
    Handle<BuildingController> _lumberMill;
    Handle<BuildingController> _barrack;
    Handle<BuildingController> _castle;
    Handle<BuildingController> _mine;
    Handle<BuildingController> _gate;
    std::vector<Handle<BuildingController>> _walls;
    std::vector<Handle<BuildingController>> _towers;
    Handle<SceneObject> _healZone;
    Images _pulsedImages;  // in this level; the banner toggle outlives a restart and must not stay tinted

    GameContext& _gameContext;
    GameGroup _enemyGroup;
    GameGroup _soldierGroup;
    GameGroup _bannerGroup;
    GameGroup _soldierProductionGroup;
    GameGroup _generalGroup;
    float _halfPulseTime;
};

}  // namespace Game
