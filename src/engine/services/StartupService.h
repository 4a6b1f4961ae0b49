// What the boot scene starts before the first menu: the platform's services, their data collection and push
// notifications.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Facility.h"

#include <string>

namespace engine {

class StartupService : public Facility<StartupService> {
public:
    enum class Progress { NotStarted, Running, Succeeded, Failed };

    virtual ~StartupService() = default;

    virtual void Initialize() = 0;
    virtual Progress initialization() const = 0;

    // Throws when the services are not initialised.
    virtual void StartDataCollection() = 0;

    virtual void RegisterForPush() = 0;
    virtual Progress pushRegistration() const = 0;
    // Identifies this device to whoever may notify it, so it must never be logged.
    virtual const std::string& pushToken() const = 0;

    // Carries the notification's data.
    Event<const std::string&> notificationReceived;
};

}  // namespace engine
