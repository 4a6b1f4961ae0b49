#include "engine/services/LocalStartup.h"

#include "engine/services/DeferredCalls.h"
#include "engine/services/EventJournal.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

namespace engine {
namespace {

// Not drawn from the game's seeded source: a token must not be guessable, nor shift the rolls of a replay.
std::string MakeToken() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

void LocalStartup::Initialize() {
    _initialization = Progress::Running;
    _answers.Post([this] { _initialization = initializationFails ? Progress::Failed : Progress::Succeeded; });
}

void LocalStartup::StartDataCollection() {
    if (_initialization != Progress::Succeeded) throw std::runtime_error("the services are not initialised");
    if (dataCollectionFails) throw std::runtime_error("data collection is unavailable");
    _journal.Append("session", {"session_start", {}});
}

void LocalStartup::RegisterForPush() {
    _pushRegistration = Progress::Running;
    _answers.Post([this] {
        _pushRegistration = pushRegistrationFails ? Progress::Failed : Progress::Succeeded;
        if (!pushRegistrationFails) _pushToken = MakeToken();
    });
}

}  // namespace engine
