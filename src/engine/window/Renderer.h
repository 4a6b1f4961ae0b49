// Draws a frame at the size of the screen: the main camera's view, then the interface. It only reads the scene, and it
// lives no longer than the OpenGL context that is current when it is made.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

namespace engine {

class DrawList;

class Renderer {
public:
    Renderer();
    ~Renderer();

    void DrawToWindow(Quality quality);
    // Returns when the picture is finished.
    void DrawOffscreen(Quality quality);
    Bitmap Capture(Quality quality);
    // With only what `sight` lets through of the world, and the whole interface over it.
    Bitmap Capture(Quality quality, const Sight& sight);
    // The main camera's view alone, without the interface, and with only what `sight` lets through.
    Bitmap CaptureWorld(Quality quality, const Sight& sight);
    // The font size of the smallest letters in the last frame, in pixels; infinite when it had none.
    float smallestLetterSize() const;
    // The interface of the last frame that had one.
    const DrawList& drawList() const;
    // Whether that list keeps a record of each widget, for a check of the picture. Off unless asked for.
    void setKeepsRecord(bool keeps);

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace engine
