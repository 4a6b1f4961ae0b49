// Draws the running engine with no display, for screenshots, tests and benchmarks. One may exist at a time.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace engine {

class OffscreenRenderer {
public:
    // The picture as a window of the screen's size would show it, with smoothed edges.
    Bitmap Screenshot() { return _renderer.Capture(); }
    // One frame as the game draws it on this system, waited for to its last pixel.
    void DrawFrame() { _renderer.DrawOffscreen(); }

private:
    Window _context{{.title = "Drawing off screen", .size = PixelSize{16, 16}, .offscreen = true}};
    Renderer _renderer;
};

}  // namespace engine
