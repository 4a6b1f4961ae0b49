// Draws the interface over whatever the bound framebuffer holds. It lives as long as its GL context.
#pragma once

#include <memory>

namespace engine {

class DrawList;

namespace gl {
class TextureCache;
}

class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    void Paint(gl::TextureCache& textures);
    float smallestLetterSize() const;
    // What the last Paint drew.
    const DrawList& drawList() const;
    // Whether the list keeps a record of each widget, for a check of the picture. Off unless asked for.
    void setKeepsRecord(bool keeps);

private:
    struct Resources;
    std::unique_ptr<Resources> _resources;
};

}  // namespace engine
