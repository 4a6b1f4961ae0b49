// Hands a URI, such as the game's store page, to whichever application the system has for it.
#pragma once

#include "engine/core/Facility.h"

#include <string>

namespace engine {

class LinkService : public Facility<LinkService> {
public:
    // A game that runs without a player (`reachesDesktop` off) only notes what it was asked to open.
    explicit LinkService(bool reachesDesktop) : _reachesDesktop(reachesDesktop) {}

    void Open(std::string uri);
    const std::string& lastOpened() const { return _lastOpened; }

private:
    bool _reachesDesktop;
    std::string _lastOpened;
};

}  // namespace engine
