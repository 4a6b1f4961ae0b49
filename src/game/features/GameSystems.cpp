/*
 * Assembles the systems of the battle and hands each one the contexts, settings, level data and
 * scene handles that its constructor takes. The order of the Add calls is the order of work within
 * a frame, so moving a line changes which systems meet a change in the same frame and which meet
 * it a frame later.
 */
#include "game/features/GameSystems.h"

#include "game/systems/buildings/BuildingAttackSystem.h"
#include "game/systems/buildings/BuildingBuildSystem.h"
#include "game/systems/buildings/CarvingWallSystem.h"
#include "game/systems/buildings/GateSystem.h"
#include "game/systems/buildings/UpdateBuildingFlagsSystem.h"
#include "game/systems/economy/ResourceCollectSystem.h"
#include "game/systems/economy/ResourcesProductionSystem.h"
#include "game/systems/economy/SoldierProductionSystem.h"
#include "game/systems/feedback/DeathEffectSystem.h"
#include "game/systems/feedback/EnemyTrackArrowSystem.h"
#include "game/systems/feedback/HitEffectSystem.h"
#include "game/systems/feedback/MusicSystem.h"
#include "game/systems/feedback/ReviveEffectSystem.h"
#include "game/systems/feedback/SoundEffectSystem.h"
#include "game/systems/input/BannerToggleSystem.h"
#include "game/systems/input/HeroMoveDataFilterSystem.h"
#include "game/systems/input/HeroMoveSystem.h"
#include "game/systems/level/AddressableAssetSystem.h"
#include "game/systems/level/EnemySpawnSystem.h"
#include "game/systems/level/GameCleanupSystem.h"
#include "game/systems/level/LevelLoadSystem.h"
#include "game/systems/level/ReviveSystem.h"
#include "game/systems/units/ArrowSystem.h"
#include "game/systems/units/HealSystem.h"
#include "game/systems/units/HeroAttackSystem.h"
#include "game/systems/units/HeroLoadSystem.h"
#include "game/systems/units/UnitAiSystem.h"
#include "game/systems/units/UnitAnimationSystem.h"
#include "game/systems/units/UnitAttackSystem.h"
#include "game/systems/units/UnitDeathSystem.h"
#include "game/systems/units/UnitInitSystem.h"
#include "game/systems/units/UnitMoveSystem.h"
#include "game/systems/units/UnitTakeDamageSystem.h"

namespace Game {

GameSystems::GameSystems(Contexts& contexts, LevelData& levelData, const GameControllerFields& scene)
    : Feature("GameSystems") {
    GameContext& game = contexts.game;
    // Dereferenced without a test, so the scene must have its settings in place before this
    // constructor runs.
    const GameSettings& settings = *scene._gameSettings;

    Add<AddressableAssetSystem>(game);
    Add<LevelLoadSystem>(game, settings, levelData);
    Add<HeroLoadSystem>(game, settings);
    Add<EnemySpawnSystem>(game, settings);
    Add<SoldierProductionSystem>(game, levelData, settings);
    Add<UnitInitSystem>(game, settings);

    Add<BannerToggleSystem>(game, settings, scene._bannerToggle);
    Add<ReviveSystem>(game, settings, levelData);
    Add<CarvingWallSystem>(game);

    Add<HeroAttackSystem>(game);
    // This system, HeroMoveSystem and ResourceCollectSystem take all the contexts, where most of
    // the others take the game context alone.
    Add<HeroMoveDataFilterSystem>(contexts, settings);
    Add<HeroMoveSystem>(contexts);

    Add<BuildingBuildSystem>(game, levelData, settings);
    Add<GateSystem>(game);

    Add<UnitAiSystem>(game);
    Add<UnitAttackSystem>(game);
    Add<BuildingAttackSystem>(game);
    Add<HealSystem>(game, settings);
    Add<ArrowSystem>(game);
    Add<UnitMoveSystem>(game, settings);

    // These three come ahead of UnitTakeDamageSystem, so in each pass over the list they have had
    // their turn before it has.
    Add<ReviveEffectSystem>(game);
    Add<HitEffectSystem>(game);
    Add<DeathEffectSystem>(game);

    Add<UnitTakeDamageSystem>(game);

    // Shares the effect root with ResourceCollectSystem, and with HealthBarSystem in
    // RenderingSystems.
    Add<ResourcesProductionSystem>(game, levelData, settings, scene._effectRoot);
    Add<ResourceCollectSystem>(contexts, levelData, settings, scene._resourcesPanelController, scene._effectRoot);

    Add<EnemyTrackArrowSystem>(game, scene._enemyTrackArrowsRoot);
    Add<UnitAnimationSystem>(game);
    Add<UnitDeathSystem>(game, settings);

    Add<SoundEffectSystem>(game);
    // The one system here that is given no context: it works from the level data, the settings and
    // the music source.
    Add<MusicSystem>(levelData, settings, scene._musicAudioSource);

    Add<UpdateBuildingFlagsSystem>(game);
    // Stays last, so that its turn comes after that of every system above. A new system belongs
    // before this line.
    Add<GameCleanupSystem>(game);
}

}  // namespace Game
