/*
 * Runs the start-up as a chain of coroutines, each of which polls a service's progress until it is
 * no longer Running. The main menu waits for the whole chain, push registration included.
 */
#include "game/controllers/BootSceneController.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/services/StartupService.h"
#include "game/data/Scenes.h"

namespace Game {
namespace {

using Progress = StartupService::Progress;

constexpr int kFrameRate = 30;

Routine RegisterForPush(StartupService& services) {
    services.RegisterForPush();
    co_await Until([&services] { return services.pushRegistration() != Progress::Running; });
    // A failed registration is only logged; it does not throw, so it does not count as a failure
    // of the services.
    if (services.pushRegistration() != Progress::Succeeded) {
        Log::Info("Failed to retrieve a push notification token.");
        co_return;
    }
    Log::Info("[PushNotificationsService] A token was received.");
    services.notificationReceived.Add([](const std::string&) { Log::Info("Received a notification!"); });
}

Routine StartServices(StartupService& services) {
    services.Initialize();
    co_await Until([&services] { return services.initialization() != Progress::Running; });
    // Caught in StartUp, which logs it; data collection and push registration are then skipped.
    if (services.initialization() != Progress::Succeeded) throw std::runtime_error("They did not initialise.");
    services.StartDataCollection();
    co_await RegisterForPush(services);
}

Routine StartUp() {
    try {
        co_await StartServices(StartupService::current());
    } catch (const std::exception& error) {
        Log::Error("[BootSceneController] The services failed to start: {}", error.what());
    }
    // Stands after the catch, so it is reached both when the services start and when they throw a
    // standard exception.
    Scene::current().Load(Scenes::kMainMenu);
}

}  // namespace

void BootSceneController::OnWake() {
    Screen::current().vSyncCount = 0;
    Screen::current().targetFrameRate = kFrameRate;
}

void BootSceneController::OnFirstFrame() {
    StartTask(StartUp());
}

}  // namespace Game
