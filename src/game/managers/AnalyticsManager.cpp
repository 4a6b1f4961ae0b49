/*
 * Turns game happenings into named events with typed parameters and sends them through one gate,
 * LogEvent. OnWake starts the dependency check, whose answer sets the ready flag that LogEvent
 * tests. The small builders at the top keep parameter names and number formats the same across
 * events, so reports can be compared. A test mode, run from OnFrame, throws at a fixed interval.
 */
#include "game/managers/AnalyticsManager.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Game {
namespace {

// Whole numbers are widened to 64 bits here, so that they all reach the service as one type; only
// the duration of a level goes out as a double.
AnalyticsParameter Number(const char* name, int value) {
    return {name, std::int64_t{value}};
}

// The text is copied, so the parameter does not depend on the caller's buffer staying alive.
AnalyticsParameter Word(const char* name, std::string_view value) {
    return {name, std::string(value)};
}

// Level ids count from 0, the reported ones from 1: id 9 is reported as 10.
AnalyticsParameter LevelName(int levelId) {
    return Number("level_name", levelId + 1);
}

AnalyticsParameter Currency(CurrencyType currencyType) {
    return Word("currency", NameOf(currencyType));
}

AnalyticsParameter NewBalance(int balance) {
    return Number("new_balance", balance);
}

// The few levels whose end is also reported under a name of its own.
const char* MilestoneEventName(int levelId, bool endless) {
    struct Milestone {
        bool endless;
        int levelId;
        const char* name;
    };
    // The ids count from 0 here as well, so id 4 belongs to level_5_end. Both the mode and the id
    // must match: id 42 has a name only in the endless mode, id 4 only outside it.
    constexpr Milestone kMilestones[] = {
        {true, 42, "endless_mode_1"}, {true, 46, "endless_mode_2"}, {true, 45, "endless_mode_3"},
        {false, 4, "level_5_end"},    {false, 9, "level_10_end"},   {false, 19, "level_20_end"},
        {false, 29, "level_30_end"},  {false, 39, "level_40_end"},  {false, 49, "level_50_end"},
    };
    for (const auto& milestone : kMilestones) {
        if (milestone.endless == endless && milestone.levelId == levelId) return milestone.name;
    }
    // Null means that the level has no event of its own, and LogLevelEndEvent then skips it.
    return nullptr;
}

}  // namespace

void AnalyticsManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
    _updatesBeforeException = 0;
    // The answer may come later than this call, so the callback holds a handle and tests it
    // instead of relying on the component still being there.
    AnalyticsService::current().CheckDependencies([self = instance](DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("[Analytics] Could not resolve all dependencies: {}", NameOf(status));
        return;
    }
    auto& service = AnalyticsService::current();
    service.SetUncaughtErrorsFatal(true);
    // Any other status has returned above and leaves this false, so LogEvent goes on dropping
    // events.
    _ready = true;
    for (const auto consent :
         {Consent::AdStorage, Consent::AnalyticsStorage, Consent::AdUserData, Consent::AdPersonalization})
        service.GrantConsent(consent);
    Log::Info("[Analytics] DependencyStatus: Available");
}

void AnalyticsManager::OnFrame() {
    if (_crashReportTest) throwExceptionEvery60Updates();
}

void AnalyticsManager::throwExceptionEvery60Updates() {
    // The count starts at 0, so the first frame throws at once. It is then set to 60, the next 60
    // calls only count down, and the 61st throws again.
    if (_updatesBeforeException-- > 0) return;
    // This has to come before the throw, which leaves the method; otherwise each following frame
    // would throw too.
    _updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
}

void AnalyticsManager::LogEvent(std::string eventName, AnalyticsParameters parameters) const {
    if (!_ready) {
        Log::Error("[Analytics] not ready!");
        return;
    }
    AnalyticsService::current().Send({std::move(eventName), std::move(parameters)});
}

void AnalyticsManager::LogAppOpenEvent() const {
    LogEvent("app_open");
}

void AnalyticsManager::LogLevelStartEvent(int levelId) const {
    LogEvent("level_start", {LevelName(levelId)});
}

void AnalyticsManager::LogLevelEndEvent(int levelId, float duration, int result, bool endless) const {
    const auto success = Number("success", result > 0 ? 1 : 0);
    const auto score = Number("score", result);
    const AnalyticsParameter seconds{"duration", double{duration}};

    // A campaign level 9 won with 2 stars sends level_end with level_name 10, success 1 and score
    // 2, and then level_10_end with the same values but no level_name. An endless run sends at
    // most its milestone, and nothing when its id has none.
    if (!endless) LogEvent("level_end", {LevelName(levelId), success, score, seconds});
    if (const char* milestone = MilestoneEventName(levelId, endless)) LogEvent(milestone, {success, score, seconds});
}

void AnalyticsManager::LogReviveEvent(int levelId) const {
    LogEvent("revive", {LevelName(levelId)});
}

void AnalyticsManager::LogTutorialBeginEvent() const {
    LogEvent("tutorial_begin");
}

void AnalyticsManager::LogTutorialCompleteEvent() const {
    LogEvent("tutorial_complete");
}

void AnalyticsManager::LogUnlockAchievementEvent(std::string_view achievementId) const {
    LogEvent("achievement_unlocked", {Word("achievement", achievementId)});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(std::string_view itemName, CurrencyType currencyType, int value,
                                                    int newBalance) const {
    LogEvent("currency_spent",
             {Word("item", itemName), Currency(currencyType), Number("value", value), NewBalance(newBalance)});
}

void AnalyticsManager::LogEarnVirtualCurrencyEvent(std::string_view index, CurrencyType currencyType, int value,
                                                   int newBalance) const {
    LogEvent("currency_earned",
             {Currency(currencyType), Number("value", value), Word("index", index), NewBalance(newBalance)});
}

void AnalyticsManager::LogRewardAdEarnedEvent(std::string_view adUnitName, CurrencyType currencyType, int value) const {
    LogEvent("ad_watched",
             {Word("format", "RewardAd"), Word("ad_unit", adUnitName), Currency(currencyType), Number("value", value)});
}

void AnalyticsManager::LogShowRatePopUpEvent() const {
    LogEvent("RatePopUpShown");
}

void AnalyticsManager::LogChoiceRateEvent(int rate) const {
    LogEvent("ChoiceRate", {Number("rate", rate)});
}

}  // namespace Game
