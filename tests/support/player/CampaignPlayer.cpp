/*
 * Drives the menus by widget names: Play goes from the campaign screen through rewards, upgrades
 * and level choice to the fight, then back to the main menu. The presses in the menus go through
 * Tap, which waits until the button can be reached, so no step needs to know how long a screen
 * takes to appear.
 */
#include "support/player/CampaignPlayer.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/data/SavedKeys.h"
#include "game/managers/ChapterRewardsManager.h"
#include "game/managers/LevelManager.h"
#include "support/player/AutoPlayer.h"
#include "support/player/Progress.h"

namespace support {
namespace {

constexpr std::string_view kInterruptions[] = {"PrivacyAccept", "AdClose", "RatePopUpClose", "DailyRewardsClose"};
// Long enough for a pop-up to spring up or a screen to change.
constexpr float kGlance = 0.4f;
constexpr int kMostGlances = 60;

// The name must belong to an object that carries a Button itself. A missing widget is simply not
// tappable, but an ambiguous name throws.
bool CanTap(std::string_view name) {
    const Handle<SceneObject> widget = FindWidget(name);
    return widget && widget->Get<Button>()->interactable() && IsReachable(*widget);
}

int Saved(std::string_view key) {
    return Preferences::current().GetInt(key);
}

// The outcome and duration come from the newest try, the peaks from all of them: crowds of 40 and
// then 25 leave 40. The newest stalls come first.
void AddTry(BattleReport& total, BattleReport last) {
    last.mostUnits = std::max(last.mostUnits, total.mostUnits);
    last.longestStall = std::max(last.longestStall, total.longestStall);
    last.stalls.insert(last.stalls.end(), total.stalls.begin(), total.stalls.end());
    total = std::move(last);
}

}  // namespace

LevelReport CampaignPlayer::Play(int levelId) {
    Tap("Campaign");
    TakeChapterRewards();
    BuyUpgrades();
    Select(levelId);
    Tap("Play");
    if (LevelManager::instance->levelId() != levelId) throw std::runtime_error("The menu started another level.");

    LevelReport report = Fight();
    report.stars = ChapterRewardsManager::instance->GetLevelResult(levelId);
    LeaveLevel(report.battle.won);
    return report;
}

void CampaignPlayer::TakeChapterRewards() {
    if (ChapterRewardsManager::instance->GetAvailableRewardsCount(Saved(SavedKeys::kLastChapter)) == 0) return;
    Tap("Rewards");
    for (int slot = 0; slot < Campaign::kRewardsInChapter; ++slot) {
        // Tapping a slot with nothing to take would wait out every glance and throw, so it is
        // skipped.
        if (const std::string button = fmt::format("TakeReward{}", slot); CanTap(button)) Tap(button);
    }
    Tap("ChapterRewardsClose");
}

void CampaignPlayer::BuyUpgrades() {
    // Chosen anew after each purchase, because that changes the costs and what the wallet covers.
    while (const auto choice = ChooseUpgrade()) {
        const char* roster = choice->forGeneral ? "General" : "Hero";
        Tap(choice->forGeneral ? "HeroesTab" : "LordTab");
        const std::string button = fmt::format("Upgrade{}{}", roster, NameOf(choice->type));
        if (!IsShown(button)) Tap(fmt::format("{}UpgradesTab", roster));
        Tap(button);
        Tap(fmt::format("{}PopUpClose", roster));
    }
}

// The selector saves what it shows whenever an arrow is pressed.
void CampaignPlayer::Select(int levelId) {
    while (Saved(SavedKeys::kLastChapter) < Campaign::ChapterOf(levelId)) Tap("ChapterNext");
    while (Saved(SavedKeys::kLastLevel) < levelId) Tap("LevelNext");
}

LevelReport CampaignPlayer::Fight() {
    const int mostTries = _effort == Effort::Playing ? kMostTries : 1;
    LevelReport report;
    while (true) {
        _game.WaitForLevel();
        AddTry(report.battle, FightBattle(_game, _effort));
        ++report.tries;
        // A battle that hit its time limit has no lose pop-up to retry from, so it ends the tries
        // too.
        if (report.battle.won || report.tries == mostTries || !IsLevelOver(_game)) return report;
        Tap("LoseRetry");
    }
}

void CampaignPlayer::LeaveLevel(bool won) {
    if (won) {
        Tap("RouletteStop");
        // This takes the plain prize and starts the next level, if there is one.
        if (CanTap("RouletteSkip")) Tap("RouletteSkip");
    }
    // When skipping the prize has started the next level, or the battle never ended, the way out
    // is through the pause menu.
    if (IsShown("LosePopUp")) {
        Tap("LoseMainMenu");
    } else {
        Tap("Pause");
        Tap("PauseMainMenu");
    }
    _game.WaitForMenu();
}

void CampaignPlayer::Tap(std::string_view widget) {
    // Sixty glances of 0.4 seconds make 24 seconds of waiting before it gives up. At most one
    // interruption is closed per glance.
    for (int glance = 0; !CanTap(widget); ++glance) {
        if (glance == kMostGlances) throw std::runtime_error(fmt::format("\"{}\" never came within reach.", widget));
        const auto* interruption = std::ranges::find_if(kInterruptions, CanTap);
        if (interruption != std::end(kInterruptions)) _game.Tap(*interruption);
        _game.Run(kGlance);
    }
    _game.Tap(widget);
    _game.Run(kGlance);
}

}  // namespace support
