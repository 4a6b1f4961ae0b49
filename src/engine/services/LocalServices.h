// The implementations behind the platform services. Nothing leaves the machine but the feedback mail that a player
// sends. The rules reach each service through its interface; tests reach them here, to script their failures.
#pragma once

#include "engine/services/DeferredCalls.h"
#include "engine/services/EventJournal.h"
#include "engine/services/LinkService.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalSocial.h"
#include "engine/services/LocalStartup.h"
#include "engine/services/SmtpMail.h"
#include "engine/services/UnsentFeedback.h"
#include "engine/storage/UserFolders.h"

namespace engine {

class LocalServices : public Facility<LocalServices> {
    // These come first because the services below are made with them.
    EventJournal _journal;
    DeferredCalls _answers;

public:
    LocalServices(const UserFolders& folders, bool reachesDesktop);

    // Delivers the answers that are due. Called by the engine at the start of each frame.
    void Step(float realSeconds);

    LocalStartup startup{_journal, _answers};
    LocalAnalytics analytics{_journal, _answers};
    LocalSocial social{_journal, _answers};
    LocalAds ads{_answers};
    SmtpMail mail;
    UnsentFeedback unsentFeedback;
    LinkService links;
};

}  // namespace engine
