#include "engine/services/LocalServices.h"

namespace engine {

LocalServices::LocalServices(const UserFolders& folders, bool reachesDesktop)
    : _journal(folders.state),
      mail(folders.config.empty() ? "" : folders.config / "mail.yaml"),
      unsentFeedback(folders.state),
      links(reachesDesktop) {}

void LocalServices::Step(float realSeconds) {
    ads.Step(realSeconds);
    _answers.Deliver();
}

}  // namespace engine
