// Analytics and crash reports that stay on this machine, in the event journal.
#pragma once

#include "engine/core/Event.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

class DeferredCalls;
class EventJournal;

class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics(const EventJournal& journal, DeferredCalls& answers) : _journal(journal), _answers(answers) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void GrantConsent(Consent consent) override;
    void Send(const AnalyticsEvent& event) override;
    void SetUncaughtErrorsFatal(bool fatal) override { _fatal = fatal; }

    // What the dependency check will find.
    DependencyStatus dependencies = DependencyStatus::Available;
    // Raised for each event that was recorded.
    Event<const AnalyticsEvent&> sent;

private:
    void ReportUncaughtError(std::string_view message);

    const EventJournal& _journal;
    DeferredCalls& _answers;
    bool _mayStoreEvents = false;
    bool _fatal = false;
    LogListener _crashReporter{[this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Exception) ReportUncaughtError(text);
    }};
};

}  // namespace engine
