// Passes what the player does in the window on to the pointers and the widgets.
#pragma once

#include "engine/input/Pointers.h"
#include "engine/window/Window.h"

union SDL_Event;

namespace engine {

class WindowInput {
public:
    explicit WindowInput(const Window& window) : _window(window) {}

    // Takes every event that is waiting.
    void Poll();

    bool closed() const { return _closed; }
    bool minimized() const { return _minimized; }

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void OnMouse(PointerPhase phase, int x, int y);
    static void OnFinger(PointerPhase phase, const SDL_Event& event);
    static void OnKey(int key);

    const Window& _window;
    Vec2 _mouse{0};
    bool _closed = false;
    bool _minimized = false;
};

}  // namespace engine
