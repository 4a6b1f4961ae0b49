/*
 * Derives chapter progress and reward statuses from the saved results of single levels, with no
 * stored total that could fall out of step. Star sums feed both the progress and the statuses, and
 * the statuses feed the count of available rewards. TakeReward writes the mark that later turns a
 * status into Taken.
 */
#include "game/managers/ChapterRewardsManager.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
namespace {

// Numbers the rewards of all chapters in one row, so that each has its own saved mark: with nine
// to a chapter, reward 3 of chapter 2 is slot 21.
int SlotOf(int chapterId, int rewardId) {
    return chapterId * Campaign::kRewardsInChapter + rewardId;
}

}  // namespace

void ChapterRewardsManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
}

int ChapterRewardsManager::GetLevelResult(int levelId) const {
    // A saved value outside the range is pulled back into it, so it cannot push a chapter's sum
    // past its maximum or below 0.
    return std::clamp(Preferences::current().GetInt(SavedKeys::LevelResult(levelId)), 0, Campaign::kStarsInLevel);
}

int ChapterRewardsManager::GetChapterStars(int chapterId) const {
    int stars = 0;
    for (int levelId = Campaign::FirstLevelOf(chapterId); levelId <= Campaign::LastLevelOf(chapterId); ++levelId)
        stars += GetLevelResult(levelId);
    return stars;
}

ChapterRewardsManager::Progress ChapterRewardsManager::GetChapterProgress(int chapterId) const {
    const int stars = GetChapterStars(chapterId);
    return {static_cast<float>(stars) / Campaign::kStarsInChapter,
            fmt::format("{}/{}", stars, Campaign::kStarsInChapter)};
}

ChapterRewardsManager::Statuses ChapterRewardsManager::GetChapterRewardsStatuses(int chapterId) const {
    const int stars = GetChapterStars(chapterId);
    Statuses statuses{};
    for (int rewardId = 0; rewardId < Campaign::kRewardsInChapter; ++rewardId) {
        // The mark is tested before the stars, so a reward once taken stays Taken whatever the
        // star sum is.
        if (Preferences::current().GetInt(SavedKeys::TakenReward(SlotOf(chapterId, rewardId))) > 0) {
            statuses[rewardId] = ChapterRewardStatus::Taken;
        } else if (stars < _chapterRewardsSettings->rewards.at(rewardId).stars) {
            statuses[rewardId] = ChapterRewardStatus::NotAvailable;
        } else {
            statuses[rewardId] = ChapterRewardStatus::Available;
        }
    }
    return statuses;
}

int ChapterRewardsManager::GetAvailableRewardsCount(int chapterId) const {
    return static_cast<int>(std::ranges::count(GetChapterRewardsStatuses(chapterId), ChapterRewardStatus::Available));
}

void ChapterRewardsManager::TakeReward(int chapterId, int rewardId) {
    // An id out of range throws here, before any currency is credited.
    const auto& reward = _chapterRewardsSettings->rewards.at(rewardId);
    const int slot = SlotOf(chapterId, rewardId);
    const int balance = Wallet::Add(reward.currencyType, reward.value);
    Preferences::current().SetInt(SavedKeys::TakenReward(slot), 1);

    // The mark is saved by now, so a listener that asks for the statuses again sees this reward as
    // Taken.
    takenRewards();
    AnalyticsManager::instance->LogEarnVirtualCurrencyEvent(fmt::format("ChapterRewards_{}", slot), reward.currencyType,
                                                            reward.value, balance);
}

}  // namespace Game
