/*
 * Serves waking and resuming with one method: an initialized service gets the report at once,
 * otherwise the report is left to the callback given to Initialize.
 */
#include "game/managers/SocialManager.h"

#include "engine/services/SocialService.h"

namespace Game {

void SocialManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
    Init();
}

void SocialManager::OnPause(bool paused) {
    if (!paused) Init();
}

void SocialManager::Init() {
    auto& service = SocialService::current();
    if (service.isInitialized()) {
        service.ReportActivation();
    } else {
        service.Initialize([&service] { service.ReportActivation(); });
    }
}

}  // namespace Game
