// A resizable window with a current OpenGL ES 3 context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
    std::string title;
    // None: upright, and as tall as suits the display.
    std::optional<PixelSize> size;
    // Gives a context that needs no display, and shows nothing.
    bool offscreen = false;
};

class Window {
public:
    // Lets the desktop match our windows to their launcher. It sets environment variables, so it must come before any
    // other thread is started.
    static void NameApplication(const std::string& applicationId);

    // Throws an error of one sentence, fit for a player, if there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    // Of the picture, which on a dense display has more pixels than the window has points.
    PixelSize pixelSize() const;
    PixelSize pointSize() const;

    void SetIcon(const Bitmap& icon);
    void SetVerticalSync(bool enabled);
    void Present();

private:
    struct Video {
        explicit Video(const WindowOptions& options);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<bool> _verticalSync;
};

}  // namespace engine
