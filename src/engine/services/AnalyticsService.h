// Where game events and crash reports go.
#pragma once

#include "engine/core/Facility.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

enum class DependencyStatus { Available, Unavailable };
enum class Consent { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

class AnalyticsService : public Facility<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;

    // Answers in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void GrantConsent(Consent consent) = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;

    virtual void SetUncaughtErrorsFatal(bool fatal) = 0;
};

}  // namespace engine
