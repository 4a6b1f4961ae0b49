// Builds every analytics event of the game and passes it on, once the analytics service has confirmed that it can work.
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/AnalyticsService.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"

namespace Game {

struct AnalyticsManagerFields {
    bool _crashReportTest = false;  // raises an error every 61st frame, to see that crash reports arrive
};

class AnalyticsManager : public Component, private AnalyticsManagerFields {
public:
    static inline Handle<AnalyticsManager> instance;

    explicit AnalyticsManager(AnalyticsManagerFields fields = {}) : AnalyticsManagerFields(fields) {}

    // The gate that all events pass: one that comes before the service is ready is dropped, with an error line.
    void LogEvent(std::string eventName, AnalyticsParameters parameters = {}) const;

    void LogAppOpenEvent() const;
    void LogLevelStartEvent(int levelId) const;
    // `result` is the number of stars won, 0 for a loss.
    void LogLevelEndEvent(int levelId, float duration, int result, bool endless) const;
    void LogReviveEvent(int levelId) const;

    void LogTutorialBeginEvent() const;
    void LogTutorialCompleteEvent() const;
    void LogUnlockAchievementEvent(std::string_view achievementId) const;

    void LogSpendVirtualCurrencyEvent(std::string_view itemName, CurrencyType currencyType, int value,
                                      int newBalance) const;
    void LogEarnVirtualCurrencyEvent(std::string_view index, CurrencyType currencyType, int value,
                                     int newBalance) const;
    void LogRewardAdEarnedEvent(std::string_view adUnitName, CurrencyType currencyType, int value) const;

    void LogShowRatePopUpEvent() const;
    void LogChoiceRateEvent(int rate) const;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDependenciesChecked(DependencyStatus status);
    void throwExceptionEvery60Updates();

    bool _ready = false;
    int _updatesBeforeException = 0;
};

}  // namespace Game
