// The tuning that holds for every level.
#pragma once

#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SharedAssets.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/Resources.h"
#include "game/settings/FlagsSettings.h"
#include "game/settings/HeroMoveDataFilterSettings.h"
#include "game/settings/UnitsUnlockSettings.h"

namespace Game {

// Only pointers to it are kept below, so the declaration is enough here. Code that reads a unit
// through them has to include UnitSettings.h itself.
struct UnitSettings;

struct GameSettings {
    // Each is indexed by id.
    std::vector<AssetReference> levels{};
    // Plain pointers, which do not keep the units alive.
    std::vector<const UnitSettings*> heroes{};
    std::vector<const UnitSettings*> generals{};

    // BuildingBuildSystem compares this wait and the next with a timer that sums frame times. At 0
    // the work is complete the first time it is advanced.
    float constructionWaitingTime = 0;
    float upgradingWaitingTime = 0;
    float soldiersFollowingDistance = 0;
    float unitStayCarvingTime = 0;
    float unitRemoveCarvingDelay = 0;
    HeroMoveDataFilterSettings heroMoveDataFilterSettings{};
    // A flag is chosen by a saved index into this list when a flag-bearing building is set up, so
    // the list needs at least one entry.
    FlagsSettings flagsSettings{};
    AssetReference enemyTrackArrowAsset{};

    std::vector<AssetReference> resourcesAssets{};  // a drop uses the first
    // ResourceCollectSystem takes the first entry for the flying gold icon, so the order matters
    // and the list must not be empty.
    std::vector<AssetReference> resourcesIcons{};   // gold, food, wood, stone
    Resources startedResources{};
    float resourcesCollectRange = 0;
    // Divides the length of the icon's flight to give its duration, so it must be above 0: 300
    // units at a speed of 600 take 0.5.
    float resourcesCollectEffectSpeed = 0;
    float resourcesProductionEffectDuration = 0;
    Vec2 resourcesProductionEffectStartOffset{};
    Vec2 resourcesProductionEffectMove{};
    Vec2 resourcesProductionEffectMultipleIconsOffset{};

    int maxSoldiersCount = 0;
    int maxGeneralsCount = 0;
    AssetReference healthBarAsset{};
    int showEnemyWaveTimerMaxValue = 0;
    float gameOverDaley = 0;  // how long a win or a loss must hold before it is shown
    float healBaseDelay = 0;

    AssetReference bannerAsset{};
    AssetReference bannerVfxAsset{};
    float bannerFxDelay = 0;
    float bannerFxDuration = 0;

    int goldPerStar = 0;
    UnitsUnlockSettings heroesUnlockSettings{};
    UnitsUnlockSettings generalsUnlockSettings{};

    int reviveDiamondsCost = 0;
    float reviveKillEnemiesAroundHeroRange = 0;
    float reviveKillEnemiesAroundCastleRange = 0;
    AssetReference castleReviveEffectAssetReference{};
    float castleReviveEffectDuration = 0;

    float musicSwitchTime = 0;
    float resourceCollectSoundBaseVolume = 0;
    AudioClipRef resourceCollectSound{};
    float healSoundBaseVolume = 0;
    AudioClipRef healSound{};
    float enemyWaveSoundBaseVolume = 0;
    AudioClipRef enemyWaveSound{};
    float bannerSoundBaseVolume = 0;
    AudioClipRef bannerSound{};
    float reviveSoundBaseVolume = 0;
    AudioClipRef reviveSound{};
};

}  // namespace Game
