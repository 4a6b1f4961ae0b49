// Notes the game's activations in the event journal.
#pragma once

#include "engine/services/SocialService.h"

namespace engine {

class DeferredCalls;
class EventJournal;

class LocalSocial final : public SocialService {
public:
    LocalSocial(const EventJournal& journal, DeferredCalls& answers) : _journal(journal), _answers(answers) {}

    bool isInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    void ReportActivation() override;

    int activations() const { return _activations; }

    bool initializationFails = false;

private:
    const EventJournal& _journal;
    DeferredCalls& _answers;
    bool _initialized = false;
    int _activations = 0;
};

}  // namespace engine
