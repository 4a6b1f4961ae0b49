// The fixture of the managers' tests: a bare engine that records the analytics events it is sent.
#pragma once

#include "engine/EngineTest.h"
#include "engine/services/LocalServices.h"
#include "engine/storage/Preferences.h"
#include "game/managers/AnalyticsManager.h"

namespace Game {

class ManagerTest : public EngineTest {
protected:
    ManagerTest() {
        services.analytics.sent.Add([this](const AnalyticsEvent& event) {
            auto& line = _events.emplace_back(event.name);
            for (const auto& parameter : event.parameters)
                std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                           parameter.value);
        });
    }

    template <class Manager, class... Args>
    Manager& Wake(Args&&... args) {
        return Scene::current().Create("Manager").Add<Manager>(std::forward<Args>(args)...);
    }

    AnalyticsManager& StartAnalytics() {
        auto& analytics = Wake<AnalyticsManager>();
        Step();
        return analytics;
    }

    // Those sent since the last call, each as "name parameter=value ...".
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    LocalServices& services = LocalServices::current();
    Preferences& saved = Preferences::current();

private:
    std::vector<std::string> _events;
};

}  // namespace Game
