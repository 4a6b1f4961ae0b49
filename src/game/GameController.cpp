#include "game/GameController.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/data/Scenes.h"
#include "game/features/GameSystems.h"
#include "game/features/InputSystems.h"
#include "game/features/RenderingSystems.h"
#include "game/input/GameInputActions.h"
#include "game/managers/LevelManager.h"
#include "game/systems/buildings/Prices.h"
#include "game/utils/Buildings.h"

namespace Game {

GameController::GameController(const GameControllerFields& fields) : GameControllerFields(fields) {}

GameController::~GameController() = default;

void GameController::OnWake() {
    if (!LevelManager::instance) {
        Scene::current().Load(Scenes::kMainMenu);
        return;
    }
    _gameInputActions = std::make_unique<GameInputActions>();
    _loader->SetActive(true);
}

void GameController::OnActivate() {
    if (!_gameInputActions) return;
    _gameInputActions->Game().Enable();
    Ui::current().clicksButtons = false;  // the map clicks them here
}

void GameController::OnDeactivate() {
    if (!_gameInputActions) return;
    _gameInputActions->Game().Disable();
    Ui::current().clicksButtons = true;
}

void GameController::OnFirstFrame() {
    if (!_gameInputActions) return;
    Contexts& contexts = Contexts::sharedInstance();
    LevelData& levelData = LevelManager::instance->levelData();
    const GameControllerFields& scene = *this;

    _systems = std::make_unique<Feature>("Systems");
    _systems->Add<InputSystems>(contexts, scene, *_gameInputActions)
        .Add<GameSystems>(contexts, levelData, scene)
        .Add<RenderingSystems>(contexts, levelData, scene);
    _systems->Initialize();

    // A hit, a fall, a finished build or a lesson may bring up a button after the systems have priced it: every
    // price is written once more before the interface is laid out and drawn.
    Ui::current().layingOut.Add(*this, [buildings = contexts.game.GetGroup(kBuildings), &levelData] {
        ShowPrices(buildings, levelData.resources);
    });

    contexts.rendering.CreateEntity().AddMainCamera(Camera::main());
    LevelManager::instance->InitLevel();
}

void GameController::OnFrame() {
    if (!_systems) return;
    // The cleanup runs even after a system has failed: without it the player could not leave the level.
    Guarded([this] { _systems->Execute(); });
    _systems->Cleanup();
}

void GameController::OnDestroy() {
    Contexts::sharedInstance().Reset();
    // A level is left with its clock stopped, which would freeze the menu's tweens.
    Clock::current().setTimeScale(1);
}

}  // namespace Game
