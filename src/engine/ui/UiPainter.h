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

private:
    struct Resources;
    std::unique_ptr<Resources> _resources;
};

}  // namespace engine
