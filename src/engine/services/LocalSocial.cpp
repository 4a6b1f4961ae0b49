#include "engine/services/LocalSocial.h"

#include "engine/services/DeferredCalls.h"
#include "engine/services/EventJournal.h"

namespace engine {

void LocalSocial::Initialize(std::function<void()> done) {
    _answers.Post([this, done = std::move(done)] {
        if (initializationFails) return;
        _initialized = true;
        done();
    });
}

void LocalSocial::ReportActivation() {
    ++_activations;
    _journal.Append("activation", {"app_activated", {}});
}

}  // namespace engine
