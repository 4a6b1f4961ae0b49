// The social network's view of the game: it is told whenever the player comes back to it.
#pragma once

#include "engine/core/Facility.h"

#include <functional>

namespace engine {

class SocialService : public Facility<SocialService> {
public:
    virtual ~SocialService() = default;

    virtual bool isInitialized() const = 0;
    // `done` runs in a later frame, and never when the initialisation fails.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace engine
