/*
 * Assembles the systems that present a frame and connects each to the panel, root or pop-up of the
 * scene that it works with.
 */
#include "game/features/RenderingSystems.h"

#include "game/systems/economy/ResourcesPanelSystem.h"
#include "game/systems/economy/UnitsPanelSystem.h"
#include "game/systems/feedback/HealthBarSystem.h"
#include "game/systems/input/CameraMoveSystem.h"
#include "game/systems/level/EnemyWaveTimerSystem.h"
#include "game/systems/level/GameOverSystem.h"
#include "game/systems/level/LoaderSystem.h"
#include "game/systems/level/TimerSystem.h"

namespace Game {

RenderingSystems::RenderingSystems(Contexts& contexts, LevelData& levelData, const GameControllerFields& scene)
    : Feature("RenderingSystems") {
    // The three settings are pointers in the scene's fields and are dereferenced here without a
    // test, so all of them must be set beforehand.
    Add<CameraMoveSystem>(contexts, *scene._renderingSettings);
    Add<ResourcesPanelSystem>(levelData, scene._resourcesPanelController);
    Add<UnitsPanelSystem>(contexts, *scene._gameSettings, scene._unitsPanelController);
    Add<HealthBarSystem>(contexts.game, scene._effectRoot);
    Add<LoaderSystem>(contexts, scene._loader);
    Add<EnemyWaveTimerSystem>(contexts, scene._enemyWaveTimerController, *scene._gameSettings);
    // Holds all three pop-ups because a level can end in any of these outcomes; the banner toggle
    // is the one that BannerToggleSystem also receives.
    Add<GameOverSystem>(contexts.game, levelData, *scene._gameSettings, *scene._endlessModeSettings,
                        scene._winPopUpController, scene._losePopUpController, scene._survivedPopUpController,
                        scene._bannerToggle);
    Add<TimerSystem>(contexts, scene._timerController);
}

}  // namespace Game
