/*
 * Leads one game through its menus, pop-ups, battles and maps, and writes a numbered picture at
 * each stop. The visits run in a fixed order and share the game and its saved values, so each has
 * to leave the game where the next one begins. Taps wait for their widget, and a wait that runs
 * out ends the tour. Logged errors and text that is too small are judged at the end, when all the
 * pictures exist.
 */
#include "engine/core/Screen.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "game/controllers/menu/RatePopUpController.h"
#include "game/data/SavedKeys.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Hits.h"
#include "playtest/Command.h"
#include "playtest/Setup.h"
#include "support/GameDriver.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace playtest {
namespace {

using namespace support;

constexpr float kPatience = 20;
constexpr int kLethalDamage = 100'000;

struct Options {
    std::filesystem::path folder;
    std::string size = "540x960";
    std::string language = "en";
};

// Walks through the game by touch, and takes a picture at every stop.
class Tour {
public:
    // The game is built before the language is selected, because SelectLanguage works on the
    // running game's localization.
    explicit Tour(const Options& options) : _folder(options.folder), _game(DriverOptionsFor(options.size)) {
        SelectLanguage(options.language);
        std::filesystem::create_directories(_folder);
    }

    void Run() {
        // Comes before the menu is waited for, so that the first picture already shows this
        // player.
        WriteSave();
        _game.WaitForMenu();
        Shoot("start");
        VisitRewards();
        VisitShops();
        VisitEndlessScreen();
        VisitPrompts();
        VisitTutorial();
        VisitBattle();
        VisitEndlessRun();
        VisitMaps();
        if (!_game.errors().empty()) throw std::runtime_error("An error was logged: " + _game.errors().front());
        CheckSmallestText();
    }

private:
    // A player part of the way through the first chapter, who has something in every state to show.
    static void WriteSave() {
        auto& saved = Preferences::current();
        int levelId = 0;
        // Seven results fill the levels with the ids 0 to 6, and levelId ends at 7; hence the last
        // level is levelId - 1.
        for (const int stars : {3, 3, 2, 3, 1, 3, 2}) saved.SetInt(SavedKeys::LevelResult(levelId++), stars);
        saved.SetInt(SavedKeys::kLastLevel, levelId - 1);
        saved.SetInt(SavedKeys::kCoins, 420);
        saved.SetInt(SavedKeys::kDiamonds, 45);
        saved.SetInt(SavedKeys::kBestResult, 215);
        saved.SetString(SavedKeys::kLastRewardDate, "06/14/2030");
        saved.SetInt(SavedKeys::kLastRewardId, 1);
        for (const int slot : {0, 1, 2}) saved.SetInt(SavedKeys::TakenReward(slot), 1);
        saved.SetInt(SavedKeys::FlagBought(1), 1);
        saved.SetInt(SavedKeys::HeroUpgrade(0, UpgradeType::Attack), 1);
        saved.SetInt(SavedKeys::HeroUpgrade(0, UpgradeType::Health), 3);
        saved.SetInt(SavedKeys::HeroUpgrade(0, UpgradeType::Regeneration), std::numeric_limits<int>::max());
    }

    void VisitRewards() {
        TapAndShoot({"Campaign"}, "daily_rewards");
        TapAndShoot({"Double"}, "advertisement");
        TapAndShoot({"AdClose", "DailyRewardsClose"}, "campaign");
        TapAndShoot({"Rewards"}, "chapter_rewards");
        Tap({"ChapterRewardsClose"});
    }

    void VisitShops() {
        TapAndShoot({"CastleTab", "Flag5/Preview"}, "flags");
        TapAndShoot({"CastlePopUpClose", "LordTab"}, "hero_cards");
        TapAndShoot({"HeroUpgradesTab"}, "hero_upgrades");
        TapAndShoot({"HeroPopUpClose", "HeroesTab"}, "generals_locked");
        // The picture of the locked generals has to be taken before this. The result for level id
        // 9 is what lets the next lines look at a general, and the pop-up is closed and opened
        // again to show the change.
        Preferences::current().SetInt(SavedKeys::LevelResult(9), 1);
        TapAndShoot({"GeneralPopUpClose", "HeroesTab", "ViewGeneral2"}, "general_cards");
        TapAndShoot({"GeneralUpgradesTab"}, "general_upgrades");
        Tap({"GeneralPopUpClose", "CampaignBack"});
    }

    void VisitEndlessScreen() {
        TapAndShoot({"Endless"}, "endless");
        Tap({"EndlessBack"});
    }

    void VisitPrompts() {
        TapAndShoot({"Settings"}, "settings");
        TapAndShoot({"Languages"}, "languages");
        _game.Tap(Vec2(1));
        Tap({"SettingsPopUpClose"});

        // The pop-up is inactive until it is shown, so an ordinary search would miss it.
        Scene::current().Find<RatePopUpController>(Search::IncludeInactive)->TryShow();
        Shoot("rating");
        Tap({"Rate3", "Feedback"});
        Ui::current().TypeText("The ram in level 7 is too quick for my archers.");
        Shoot("feedback");
        Tap({"RatePopUpClose"});

        LocalAds& ads = LocalServices::current().ads;
        AdConfiguration configuration = ads.configuration();
        // Both addresses are set before the advertisements are configured and initialized, and the
        // privacy prompt is pictured right after.
        configuration.userAgreementUrl = configuration.privacyPolicyUrl = "https://example.org/";
        ads.Configure(configuration);
        ads.Initialize();
        Shoot("privacy");
        Tap({"PrivacyAccept"});
        ads.OpenDebugView();
        Shoot("advertisement_states");
        Tap({"AdDebugViewClose"});
    }

    void VisitTutorial() {
        // Loads the level directly and takes one step, since StartLevel would not stop at the
        // loading screen. Save is used for the same reason: Shoot would first let 0.6 s pass, and
        // the loading might be over.
        LevelManager::instance->LoadLevel(0);
        _game.Step();
        Save("loading");
        _game.WaitForLevel();
        Shoot("tutorial_moving");
        AutoPlayer(_game).Play(4);
        Shoot("tutorial_building");
        TapAndShoot({"Pause"}, "pause");
        Tap({"PauseMainMenu"});
        _game.WaitForMenu();
    }

    void VisitBattle() {
        _game.StartLevel(7);
        AutoPlayer(_game).Play(45);
        Shoot("battle");
        // The defeat comes first, and its retry button starts the level again for the victory.
        FellHero("LosePopUp");
        Shoot("defeat");

        Tap({"LoseRetry"});
        _game.WaitForLevel();
        // Without waves to come, the victory should follow within kPatience instead of after a
        // whole battle.
        GameDriver::world().enemySpawner().enemyWaves.clear();
        _game.RunUntil([] { return IsShown("WinReward"); }, kPatience, "the victory");
        _game.Run(1.5f);
        Shoot("victory");
        _game.WaitFor("RouletteStop", kPatience);
        Shoot("roulette");
        TapAndShoot({"Pause"}, "pause_over_roulette");
        // The roulette lies under the pause pop-up, so the game is resumed before its button can
        // be tapped.
        Tap({"PauseResume", "RouletteStop"});
        _game.WaitFor("RouletteTake");
        Shoot("roulette_prize");
        Tap({"RouletteTake"});
        _game.WaitForMenu();
    }

    void VisitEndlessRun() {
        _game.StartEndlessMode();
        AutoPlayer(_game).Play(45);
        Shoot("endless_run");
        FellHero("SurvivedPopUp");
        Shoot("survived");
        TapAndShoot({"SurvivedSkip"}, "survived_reward");
        LeaveLevel();
    }

    // Each map is shown by the last level that is played on it.
    void VisitMaps() {
        std::map<std::string, int> levelOfMap;
        // Later levels overwrite earlier ones: if the levels 0 and 3 share a map, it is shown by
        // 3. The map also sorts by name, which fixes the order of the pictures.
        for (const LevelLayout& level : _game.catalog().campaign.levels) levelOfMap[level.map->name] = level.id;
        for (const auto& [map, levelId] : levelOfMap) {
            SkipToLevel(_game.catalog(), levelId);
            _game.StartLevel(levelId);
            PlayIntoAFight();
            // Saved without the settling time of Shoot, to catch the very moment in which the hero
            // attacks.
            Save("map_" + map);
            LeaveLevel();
        }
    }

    // Plays 70 s so that there is something built to see, then acts until the hero has an attack.
    // A level that ends first stops the wait, so the picture may show its end.
    void PlayIntoAFight() {
        constexpr float kBuildingTime = 70;
        AutoPlayer player(_game);
        player.Play(kBuildingTime);
        while (!IsLevelOver(_game) && !GameDriver::world().heroEntity().hasAttack()) player.Act();
    }

    void LeaveLevel() {
        LevelManager::instance->UnloadLevel();
        _game.WaitForMenu();
    }

    // The hit is only queued and takes effect as the game runs, so this waits for the pop-up that
    // the defeat brings.
    void FellHero(std::string_view popUp) {
        QueueHit(GameDriver::world().heroEntity(), kLethalDamage);
        _game.RunUntil([popUp] { return IsShown(popUp); }, kPatience, popUp);
    }

    // Waits for each widget before it taps, so one list can lead through several screens.
    void Tap(std::initializer_list<std::string_view> widgets) {
        for (const auto widget : widgets) {
            _game.WaitFor(widget);
            _game.Tap(widget);
        }
    }

    void TapAndShoot(std::initializer_list<std::string_view> widgets, std::string_view name) {
        Tap(widgets);
        Shoot(name);
    }

    // The 0.6 s let opening animations come to rest; Save alone takes the picture as things stand.
    void Shoot(std::string_view name) {
        constexpr float kSettlingTime = 0.6f;
        _game.Run(kSettlingTime);
        Save(name);
    }

    void Save(std::string_view name) {
        const std::string file = fmt::format("{:02}_{}.png", ++_count, name);
        _game.Screenshot(_folder / file);
        // Read after the picture has been drawn. A tie keeps the earlier file.
        if (const float size = _game.renderer().smallestLetterSize(); size < _smallestText.size)
            _smallestText = {size, file};
    }

    // Short texts are shrunk to fit, but from this size of screen up never below 16 pixels.
    void CheckSmallestText() const {
        constexpr int kLegibleFrom = 540;
        constexpr float kSmallestLegible = 16;
        fmt::print("smallest text {:.1f} px, in {}\n", _smallestText.size, _smallestText.file);
        if (std::min(Screen::current().width(), Screen::current().height()) >= kLegibleFrom &&
            _smallestText.size < kSmallestLegible - 0.05f)
            throw std::runtime_error(fmt::format("{} has text smaller than 16 px", _smallestText.file));
    }

    std::filesystem::path _folder;
    GameDriver _game;
    int _count = 0;
    struct {
        float size = std::numeric_limits<float>::infinity();
        std::string file;
    } _smallestText;
};

const Command command("shots", "Writes a PNG of every screen and pop-up, and of every map in mid-battle",
                      [](CLI::App& app) {
                          // The option parser writes into these fields after this function has
                          // returned, so the callback shares their ownership and keeps them alive.
                          const auto options = std::make_shared<Options>();
                          app.add_option("folder", options->folder)->required();
                          app.add_option("--size", options->size, "WIDTHxHEIGHT in pixels")->capture_default_str();
                          app.add_option("--language", options->language)->capture_default_str();
                          app.callback([options] { Tour(*options).Run(); });
                      });

}  // namespace
}  // namespace playtest
