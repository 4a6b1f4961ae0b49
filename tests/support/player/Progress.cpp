/*
 * Decides which upgrade to buy next, and can fast-forward the saved game to a level. ChooseUpgrade
 * serves both the player who taps through the menus and SkipToLevel, which raises the value
 * directly, so both buy by the same rule.
 */
#include "support/player/Progress.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/ChapterRewardsManager.h"
#include "game/managers/GeneralUpgradeManager.h"
#include "game/managers/HeroUpgradeManager.h"

namespace support {

using namespace content;

namespace {

constexpr UpgradeChoice kWorthHaving[] = {{false, UpgradeType::Attack},
                                          {false, UpgradeType::Health},
                                          {true, UpgradeType::Attack},
                                          {true, UpgradeType::Health}};

void TakeChapterRewards(int chapterId) {
    ChapterRewardsManager& rewards = *ChapterRewardsManager::instance;
    const auto statuses = rewards.GetChapterRewardsStatuses(chapterId);
    for (int slot = 0; slot < Campaign::kRewardsInChapter; ++slot) {
        if (statuses[slot] == ChapterRewardsManager::ChapterRewardStatus::Available)
            rewards.TakeReward(chapterId, slot);
    }
}

}  // namespace

BaseUpgradeManager& UpgradeChoice::manager() const {
    if (forGeneral) return *GeneralUpgradeManager::instance;
    return *HeroUpgradeManager::instance;
}

std::optional<UpgradeChoice> ChooseUpgrade() {
    // General upgrades are passed over until the last level of chapter 0 has at least one star.
    const bool generalsUnlocked = ChapterRewardsManager::instance->GetLevelResult(Campaign::LastLevelOf(0)) > 0;
    const auto cost = [](const UpgradeChoice& choice) { return choice.manager().GetUpgradeCost(choice.type); };
    std::optional<UpgradeChoice> cheapest;
    for (const UpgradeChoice& choice : kWorthHaving) {
        if ((choice.forGeneral && !generalsUnlocked) || !choice.manager().GetUpgradeAvailable(choice.type)) continue;
        // Strictly cheaper, so on equal cost the one listed earlier in kWorthHaving wins.
        if (!cheapest || cost(choice) < cost(*cheapest)) cheapest = choice;
    }
    return cheapest;
}

void SkipToLevel(const Catalog& catalog, int levelId) {
    Preferences& saved = Preferences::current();
    // Levels are gone through in order, with rewards and purchases after each, so that every
    // choice is made with the coins and unlocks of that moment. Level levelId itself gets no
    // result.
    for (int id = 0; id < levelId; ++id) {
        // Even ids get full stars, odd ids one fewer.
        const int stars = Campaign::kStarsInLevel - id % 2;
        saved.SetInt(SavedKeys::LevelResult(id), stars);
        Wallet::Add(CurrencyType::Coin, stars * catalog.game.goldPerStar);
        TakeChapterRewards(Campaign::ChapterOf(id));
        while (const auto choice = ChooseUpgrade()) choice->manager().RaiseUpgradeValue(choice->type);
    }
    saved.SetInt(SavedKeys::kLastLevel, levelId);
    saved.SetInt(SavedKeys::kLastChapter, Campaign::ChapterOf(levelId));
}

}  // namespace support
