#include "engine/window/FrameLoop.h"

#include <thread>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<float>;

constexpr int kPausedPollRate = 10;

}  // namespace

void FrameLoop::Run(const std::function<bool()>& interrupted) {
    for (_input.Poll(); !_input.closed() && !interrupted(); _input.Poll()) {
        FollowWindow();
        if (!_paused) RunFrame();
        SleepUntilDue();
    }
}

void FrameLoop::FollowWindow() {
    if (_paused != _input.minimized()) {
        _paused = _input.minimized();
        _engine.SetPaused(_paused);
        _lastFrame = Time::now();
    }

    Screen& screen = Screen::current();
    const PixelSize size = _window.pixelSize();
    if (size != PixelSize{screen.width(), screen.height()}) screen.Resize(size.width, size.height);
    _window.SetVerticalSync(screen.vSyncCount > 0);
}

void FrameLoop::RunFrame() {
    const Time::time_point now = Time::now();
    _engine.Step(Duration(now - std::exchange(_lastFrame, now)).count());
    _renderer.DrawToWindow(_governor.quality());
    _window.Present();

    // Waiting for the display is not work, and a scene without a camera tells nothing of what the world costs.
    const Screen& screen = Screen::current();
    if (screen.vSyncCount > 0 || !Camera::main()) return;
    _governor.Record(Duration(Time::now() - now).count() * static_cast<float>(screen.targetFrameRate));
}

void FrameLoop::SleepUntilDue() {
    const int rate = _paused ? kPausedPollRate : Screen::current().targetFrameRate;
    if (rate <= 0) return;
    // A late frame is not made up for by hurrying the next ones.
    _due = std::max(_due + Time::duration(std::chrono::seconds(1)) / rate, Time::now());
    std::this_thread::sleep_until(_due);
}

}  // namespace engine
