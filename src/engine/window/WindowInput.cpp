/*
 * Drains SDL's event queue and turns each event into a pointer push, a call on the interface or a
 * flag that the owner reads. Mouse and finger positions both pass through ToScreen, so they share
 * one coordinate space with y pointing up.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr int kMouseId = -1;

// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // On a screen of 400 by 800, the fraction (0.25, 0.1) becomes (100, 720).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::current().size();
}

// This also raises and lowers an on-screen keyboard.
void FollowKeyboardFocus() {
    const bool typing = Ui::current().isTyping();
    // Compares with SDL's own state, so that text input is switched only on a change and not at
    // every poll.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void WindowInput::Poll() {
    FollowKeyboardFocus();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Guarded([&] { OnEvent(event); });
}

void WindowInput::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; return;
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return OnMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                           event.button.y);
        case SDL_MOUSEMOTION: return OnMouse(PointerPhase::Move, event.motion.x, event.motion.y);
        // The wheel scrolls whatever lies under the last known mouse position.
        case SDL_MOUSEWHEEL: return Ui::current().Scroll(_mouse, event.wheel.preciseY);
        case SDL_FINGERDOWN: return OnFinger(PointerPhase::Down, event);
        case SDL_FINGERMOTION: return OnFinger(PointerPhase::Move, event);
        case SDL_FINGERUP: return OnFinger(PointerPhase::Up, event);
        case SDL_TEXTINPUT: return Ui::current().TypeText(event.text.text);
        case SDL_KEYDOWN: return OnKey(event.key.keysym.sym);
        default: return;
    }
}

void WindowInput::OnWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) _minimized = true;
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) _minimized = false;
    // The release of a held button or finger may never reach a window without focus, so presses
    // are ended here.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) Pointers::current().CancelAll();
}

void WindowInput::OnMouse(PointerPhase phase, int x, int y) {
    const PixelSize points = _window.pointSize();
    // SDL gives the mouse in points, hence pointSize. The half aims at the middle of a point: in a
    // window 540 wide, x = 0 becomes 0.5 / 540, so neither border is hit exactly.
    _mouse = ToScreen((Vec2(x, y) + 0.5f) / Vec2(points.width, points.height));
    Pointers::current().Push({kMouseId, PointerDevice::Mouse, phase, _mouse});
}

void WindowInput::OnFinger(PointerPhase phase, const SDL_Event& event) {
    // A touchpad reports its fingers too, but it moves the mouse.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Keeps the low 31 bits of a 64-bit id. The result is never negative, so a finger cannot be
    // taken for kMouseId.
    const auto id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    Pointers::current().Push({id, PointerDevice::Touch, phase, ToScreen({finger.x, finger.y})});
}

void WindowInput::OnKey(int key) {
    if (key == SDLK_BACKSPACE) Ui::current().EraseCharacter();
    if (key == SDLK_RETURN) Ui::current().setFocus(nullptr);
}

}  // namespace engine
