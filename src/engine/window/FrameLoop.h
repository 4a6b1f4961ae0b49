// Runs an engine in a window: input, one step, one picture, and a sleep until the next frame is due.
#pragma once

#include <chrono>
#include <functional>

#include "engine/Engine.h"
#include "engine/window/QualityGovernor.h"
#include "engine/window/Renderer.h"
#include "engine/window/WindowInput.h"

namespace engine {

class FrameLoop {
public:
    FrameLoop(Engine& engine, Window& window) : _engine(engine), _window(window), _input(window) {}

    // Until the window is closed or `interrupted` holds.
    void Run(const std::function<bool()>& interrupted);

private:
    using Time = std::chrono::steady_clock;

    void FollowWindow();
    void RunFrame();
    void SleepUntilDue();

    Engine& _engine;
    Window& _window;
    WindowInput _input;
    Renderer _renderer;
    QualityGovernor _governor;
    bool _paused = false;
    Time::time_point _lastFrame = Time::now();
    Time::time_point _due = Time::now();
};

}  // namespace engine
