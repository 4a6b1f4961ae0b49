#include "engine/services/LocalAnalytics.h"

#include "engine/services/DeferredCalls.h"
#include "engine/services/EventJournal.h"

namespace engine {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    _answers.Post([this, done = std::move(done)] { done(dependencies); });
}

void LocalAnalytics::GrantConsent(Consent consent) {
    if (consent == Consent::AnalyticsStorage) _mayStoreEvents = true;
}

void LocalAnalytics::Send(const AnalyticsEvent& event) {
    if (!_mayStoreEvents) return;
    _journal.Append("event", event);
    sent(event);
}

void LocalAnalytics::ReportUncaughtError(std::string_view message) {
    _journal.Append("crash", {_fatal ? "fatal" : "non_fatal", {{"message", std::string(message)}}});
}

}  // namespace engine
