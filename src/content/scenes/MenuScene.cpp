#include "content/scenes/MenuScene.h"

#include "content/kit/Elements.h"
#include "content/screens/SettingsScreen.h"
#include "game/controllers/popups/MusicController.h"
#include "game/controllers/popups/SoundController.h"
#include "content/screens/menu/CastleScreen.h"
#include "content/screens/menu/ChapterRewardsScreen.h"
#include "content/screens/menu/DailyRewardsScreen.h"
#include "content/screens/menu/EndlessModeScreen.h"
#include "content/screens/menu/LevelSelectorScreen.h"
#include "content/screens/menu/MenuFrame.h"
#include "content/screens/menu/RateScreen.h"
#include "content/screens/menu/StartPanel.h"
#include "content/screens/menu/UnitCardsScreen.h"
#include "game/controllers/menu/MainMenuSceneController.h"

namespace content {

using namespace kit;

namespace {

// `Volume` is the controller that applies the player's setting to it.
template <class Volume>
AudioSource& AddSound(SceneObject& root, std::string name, AudioSourceFields fields) {
    SceneObject& object = root.AddChild(std::move(name));
    AudioSource& source = object.Add<AudioSource>(std::move(fields));
    object.Add<Volume>(VolumeControllerFields{._audioSource = source});
    return source;
}

}  // namespace

void BuildMenuScene(SceneObject& root, const Catalog& catalog) {
    AudioSource& click = AddSound<SoundController>(root, "Click", {._clip = catalog.Sound("click"), ._volume = 0.7f});
    AddSound<MusicController>(root, "Music", {._clip = catalog.Sound("music_menu"), ._volume = 0.5f, ._loop = true, ._playOnActivate = true});

    SceneObject& screens = AddCanvas(root, "Screens", Layer::Screen);
    SceneObject& popUps = AddCanvas(root, "PopUps", Layer::PopUps);
    SceneObject& shops = AddArea(popUps, "Shops");
    // The wallet stays in view over the pop-ups that change it.
    CurrencyInfoController& wallet = AddWallet(AddSafeArea(popUps));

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

    SceneObject& safeArea = AddSafeArea(screens);
    fields._endlessModeRewardsController = AddEndlessModeScreen(safeArea, catalog);
    fields._levelSelectorController = AddLevelSelector(safeArea, catalog, [&click, rewards = fields._chapterRewardsController] {
        click.Play();
        rewards->object().SetActive(true);
    });
    root.Add<MainMenuSceneController>(fields);
}

}  // namespace content
