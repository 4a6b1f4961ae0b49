// Owns every facility and runs the frame. It needs no window, GL context or sound card, and destroying it leaves
// nothing behind, so a test can start the game twice in one process.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/storage/UserFolders.h"

namespace engine {

struct EngineOptions {
    std::uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
    UserFolders folders{};
    // Whether a link may start another application.
    bool opensLinks = false;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    // One whole frame, up to but without drawing.
    void Step(float realSeconds);
    // The application went to the background, or came back.
    void SetPaused(bool paused);

private:
    struct Facilities;
    std::unique_ptr<Facilities> _facilities;
};

}  // namespace engine
