/*
 * Fills the first scene with its controller, one child object for each manager, the advertisement
 * overlay and the tutorial. Several managers receive pointers into the catalog instead of copies,
 * so the catalog must outlive them.
 */
#include "content/scenes/BootScene.h"

#include "content/screens/AdvertisementOverlay.h"
#include "content/screens/TutorialScreen.h"
#include "game/controllers/BootSceneController.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/ChapterRewardsManager.h"
#include "game/managers/DailyRewardsManager.h"
#include "game/managers/GeneralUpgradeManager.h"
#include "game/managers/HeroUpgradeManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/SocialManager.h"

namespace content {

void BuildBootScene(SceneObject& root, const Catalog& catalog) {
    root.Add<BootSceneController>();
    root.AddChild("LevelManager")
        .Add<LevelManager>(
            LevelManagerFields{._endlessModeSettings = &catalog.endlessMode, ._heroCount = catalog.game.heroes.size()});
    // The hero count comes from the same list as the level manager's, so the two agree when a hero
    // is added to the settings.
    root.AddChild("HeroUpgradeManager")
        .Add<HeroUpgradeManager>(BaseUpgradeManagerFields{&catalog.heroUpgrades, catalog.game.heroes.size()});
    root.AddChild("GeneralUpgradeManager")
        .Add<GeneralUpgradeManager>(BaseUpgradeManagerFields{&catalog.generalUpgrades, catalog.game.generals.size()});
    root.AddChild("ChapterRewardsManager")
        .Add<ChapterRewardsManager>(ChapterRewardsManagerFields{&catalog.chapterRewards});
    // The menu tests for this manager's instance to learn whether the boot scene has run, and then
    // uses the chapter rewards manager too, so both must be added here.
    root.AddChild("DailyRewardsManager").Add<DailyRewardsManager>();
    root.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    root.AddChild("AdvertisementManager").Add<AdvertisementManager>(catalog.advertisements);
    root.AddChild("AdvertisementOverlay").Add<AdvertisementOverlay>();
    root.AddChild("SocialManager").Add<SocialManager>();
    AddTutorial(root, catalog);
}

}  // namespace content
