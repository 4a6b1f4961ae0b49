/*
 * Works out the due reward from two saved values, the date and the id of the last one taken.
 * TryShowPopup remembers the id it shows, and OnTake saves that id with the current date, so it
 * relies on the pop-up having been opened first.
 */
#include "game/managers/DailyRewardsManager.h"

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "game/controllers/menu/DailyRewardsController.h"
#include "game/data/SavedKeys.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

namespace Game {
namespace {

// The fixed widths give each date exactly one text, month first, which is what makes comparing by
// text valid.
std::string DateText(std::chrono::year_month_day date) {
    return fmt::format("{:02}/{:02}/{:04}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()});
}

}  // namespace

void DailyRewardsManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
}

// Only today and yesterday matter, so dates are compared as text: any other, or one that is no date, breaks the streak.
std::optional<int> DailyRewardsManager::DueRewardId() {
    const auto& saved = Preferences::current();
    const std::chrono::sys_days today = Clock::current().today();
    const auto last = saved.GetString(SavedKeys::kLastRewardDate, "01/01/2000");

    if (last == DateText(today)) return std::nullopt;
    // A missed day starts again with reward 0.
    if (last != DateText(today - std::chrono::days(1))) return 0;
    // The id after the saved one is due, up to the last: 2 leads to 3, while 4 is clamped to 3 and
    // leads to 4 again. With nothing saved, -1 leads to 0.
    return std::clamp(saved.GetInt(SavedKeys::kLastRewardId, -1), -1, _maxRewardId - 1) + 1;
}

void DailyRewardsManager::TryShowPopup(DailyRewardsController& dailyRewardsController) {
    const auto rewardId = DueRewardId();
    if (!rewardId) return;
    _currentRewardId = *rewardId;
    dailyRewardsController.Show(*rewardId);
}

void DailyRewardsManager::OnTake(DailyRewardsSettings::Reward reward) {
    const int balance = Wallet::Add(reward.currencyType, reward.value);
    Preferences::current().SetString(SavedKeys::kLastRewardDate, DateText(Clock::current().today()));
    Preferences::current().SetInt(SavedKeys::kLastRewardId, _currentRewardId);

    takenRewards();
    AnalyticsManager::instance->LogEarnVirtualCurrencyEvent("DailyRewards", reward.currencyType, reward.value, balance);
}

}  // namespace Game
