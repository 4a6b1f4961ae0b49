// Draws the running engine with no display, for screenshots, tests and benchmarks. One may exist at a time.
#pragma once

#include "engine/window/Renderer.h"
#include "engine/window/Window.h"

namespace engine {

class OffscreenRenderer {
public:
    // The picture as a window of the screen's size would show it.
    Bitmap Screenshot(Quality quality = Quality::Smoothed) { return _renderer.Capture(quality); }
    // One frame, waited for to its last pixel.
    void DrawFrame(Quality quality = Quality::Plain) { _renderer.DrawOffscreen(quality); }
    // Of the world, only what `sight` lets through; with the interface over it or without.
    Bitmap ScreenshotOfWorld(const Sight& sight, Quality quality = Quality::Plain) {
        return _renderer.CaptureWorld(quality, sight);
    }
    Bitmap Screenshot(const Sight& sight, Quality quality = Quality::Plain) {
        return _renderer.Capture(quality, sight);
    }
    // Of the last frame drawn, in pixels.
    float smallestLetterSize() const { return _renderer.smallestLetterSize(); }
    // The interface of the last frame drawn with one. Its record of each widget is kept only once asked for.
    const DrawList& drawList() const { return _renderer.drawList(); }
    void setKeepsRecord(bool keeps) { _renderer.setKeepsRecord(keeps); }

private:
    Window _context{{.title = "Drawing off screen", .size = PixelSize{16, 16}, .offscreen = true}};
    Renderer _renderer;
};

}  // namespace engine
