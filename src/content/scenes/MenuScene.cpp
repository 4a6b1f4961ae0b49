/*
 * Builds the menu on two canvases, one for the screens and one for the pop-ups over them. The
 * function for each part returns its controller, and these are gathered in one set of fields for
 * the scene's controller. The click sound is shared by that controller and the buttons, and the
 * reward sound is tied to the managers that outlast this scene.
 */
#include "content/scenes/MenuScene.h"

#include "content/kit/Elements.h"
#include "content/kit/Sounds.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/menu/CastleScreen.h"
#include "content/screens/menu/ChapterRewardsScreen.h"
#include "content/screens/menu/DailyRewardsScreen.h"
#include "content/screens/menu/EndlessModeScreen.h"
#include "content/screens/menu/LevelSelectorScreen.h"
#include "content/screens/menu/MenuFrame.h"
#include "content/screens/menu/RateScreen.h"
#include "content/screens/menu/StartPanel.h"
#include "content/screens/menu/UnitCardsScreen.h"
#include "game/controllers/audio/MusicController.h"
#include "game/controllers/menu/MainMenuSceneController.h"
#include "game/managers/DailyRewardsManager.h"

namespace content {

using namespace kit;

namespace {

void AddMusic(SceneObject& root, const Catalog& catalog) {
    SceneObject& music = root.AddChild("Music");
    AudioSource& source = music.Add<AudioSource>(AudioSourceFields{
        ._clip = catalog.Sound("music_menu"), ._volume = 0.5f, ._loop = true, ._playOnActivate = true});
    // The music controller works on the source made just above, so the source must be added first.
    music.Add<MusicController>(VolumeControllerFields{._audioSource = source});
}

void AddRewardSound(SceneObject& root, const Catalog& catalog) {
    // A menu that was opened before the boot scene has no managers.
    if (!DailyRewardsManager::instance) return;
    AudioSource& sound = AddSound(root, catalog.Sound("reward"), 0.7f);
    // One source serves both kinds of reward. The chapter rewards manager needs no test of its
    // own, because the boot scene adds it together with the daily one.
    DailyRewardsManager::instance->takenRewards.Add(sound, &AudioSource::Play);
    ChapterRewardsManager::instance->takenRewards.Add(sound, &AudioSource::Play);
}

}  // namespace

void BuildMenuScene(SceneObject& root, const Catalog& catalog) {
    AddMusic(root, catalog);
    AddRewardSound(root, catalog);
    AudioSource& click = AddSound(root, catalog.Sound("click"), 0.7f);

    // The menu's screens take the design's whole height, so they stand upright on a landscape screen, and so do the
    // pop-ups over them, which keep the wallet above them in view.
    SceneObject& screens = AddCanvas(root, "Screens", Layer::Screen, CanvasFit::Whole);
    SceneObject& popUps = AddCanvas(root, "PopUps", Layer::PopUps, CanvasFit::Whole);
    // The area for the shops is created before the wallet's safe area, so the wallet is the later
    // sibling and lies over the pop-ups placed in it.
    SceneObject& shops = AddArea(popUps, "Shops");
    // The wallet stays in view over the pop-ups that change it.
    CurrencyInfoController& wallet = AddWallet(AddSafeArea(popUps));

    // The initializers run in the order in which they are written, so this list also sets the
    // order in which the panels and pop-ups are created. The wallet has to exist beforehand,
    // because the castle pop-up takes it as well.
    MainMenuSceneControllerFields fields{._clickAudioSource = click,
                                         ._dailyRewardsController = AddDailyRewards(shops, catalog),
                                         ._currencyInfoController = wallet,
                                         ._mainMenuController = AddStartPanel(screens, catalog),
                                         ._bottomMenuController = AddBottomBar(screens),
                                         ._settingPopUpController = AddSettingsPopUp(popUps),
                                         ._castlePopUpController = AddCastlePopUp(shops, catalog, wallet),
                                         ._heroUpgradePopUpController = AddHeroPopUp(shops, catalog),
                                         ._generalUpgradePopUpController = AddGeneralPopUp(shops, catalog),
                                         ._chapterRewardsController = AddChapterRewards(shops, catalog),
                                         ._ratePopUpController = AddRatePopUp(popUps)};

    // This safe area is made after the start panel and the bottom bar, so it follows them among
    // the children of the screens canvas.
    SceneObject& safeArea = AddSafeArea(screens);
    fields._endlessModeRewardsController = AddEndlessModeScreen(safeArea, catalog);
    // The level selector is given the object of the chapter rewards pop-up, so it can be built
    // only after the fields above hold that controller.
    fields._levelSelectorController = AddLevelSelector(safeArea, catalog, fields._chapterRewardsController->object());
    // This comes after the screens and pop-ups have been built, when their buttons are already
    // beneath the root.
    SoundClicks(root, click);
    // The scene's controller comes last, when the two fields left open in the list above have been
    // filled too.
    root.Add<MainMenuSceneController>(fields);
}

}  // namespace content
