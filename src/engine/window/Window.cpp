/*
 * Opens the window in steps that each need the one before: hints, SDL's video subsystem, the
 * window with its OpenGL attributes, then the context. The members are declared in that order, so
 * they are torn down in reverse, also when the constructor throws halfway. Sizes are asked of SDL
 * on each call, because the window can be resized.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr PixelSize kUsualSize{540, 960};
constexpr int kLeastSide = 160;

// Takes nine tenths of the usable height, but at least 320, and derives the width from the shape
// of kUsualSize: a usable height of 1000 gives 900 by 506, the fraction being cut off. At the
// floor of 320 the width is 180, still above kLeastSide.
PixelSize FitToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualSize;
    const int height = std::max(usable.h * 9 / 10, kLeastSide * 2);
    return {height * kUsualSize.width / kUsualSize.height, height};
}

SDL_Window* Open(const WindowOptions& options) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before it
    // is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const PixelSize size = options.size ? *options.size : FitToDisplay();
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// With no display, SDL settles for a driver that shows nothing, which is no use unless it was asked for.
bool FoundDisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

}  // namespace

Window::Video::Video(const WindowOptions& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // WindowInput handles fingers itself; with mouse events made from touches, a tap would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && FoundDisplay()) return;
    // The destructor does not run when the constructor throws, so the subsystem is closed here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("{} needs a display, and none could be opened.", options.title));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::NameApplication(const std::string& applicationId) {
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        // The 0 keeps a value that the environment already holds.
        SDL_setenv(variable, applicationId.c_str(), 0);
    }
}

Window::Window(const WindowOptions& options)
    : _video(options),
      _window(Open(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null too, so this one test covers both.
    if (!_context) {
        throw std::runtime_error(fmt::format("{} needs OpenGL ES 3.0, which this system does not offer ({}).",
                                             options.title, SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window.get(), kLeastSide, kLeastSide);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::pointSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.data()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetVerticalSync(bool enabled) {
    // _verticalSync is empty at first, so the first call reaches SDL whichever value it asks for.
    if (_verticalSync == enabled) return;
    _verticalSync = enabled;
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
