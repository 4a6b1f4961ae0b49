// Start-up services that need no network. The push token is made up on the spot and goes nowhere.
#pragma once

#include "engine/services/StartupService.h"

namespace engine {

class DeferredCalls;
class EventJournal;

class LocalStartup final : public StartupService {
public:
    LocalStartup(const EventJournal& journal, DeferredCalls& answers) : _journal(journal), _answers(answers) {}

    void Initialize() override;
    Progress initialization() const override { return _initialization; }
    void StartDataCollection() override;
    void RegisterForPush() override;
    Progress pushRegistration() const override { return _pushRegistration; }
    const std::string& pushToken() const override { return _pushToken; }

    bool initializationFails = false;
    bool dataCollectionFails = false;
    bool pushRegistrationFails = false;

private:
    const EventJournal& _journal;
    DeferredCalls& _answers;
    Progress _initialization = Progress::NotStarted;
    Progress _pushRegistration = Progress::NotStarted;
    std::string _pushToken;
};

}  // namespace engine
