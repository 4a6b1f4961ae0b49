// One sheet that holds the small scalable sprites at the sizes they were drawn at, so that they need no batch each.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/Shelves.h"

namespace engine {

class IconAtlas {
public:
    // Premultiplied pixels that are on the sheet but not yet in its texture.
    struct Addition {
        glm::ivec2 corner;
        Bitmap pixels;
    };

    // The sprite's texture coordinates on the sheet; none if it is too large, not scalable, or the sheet is full.
    std::optional<Rect> Find(const TextureRef& sprite, int pixelWidth);
    bool isFull() const { return _shelves.isFull(); }
    void Clear();

    int side() const { return _shelves.side(); }
    std::vector<Addition> TakeAdditions() { return std::exchange(_additions, {}); }

private:
    static constexpr int kFullSide = 1024;

    std::optional<Rect> Place(const Bitmap& icon);

    Shelves _shelves{kFullSide};
    std::map<std::pair<TextureRef, int>, std::optional<Rect>> _cells;
    std::vector<Addition> _additions;
};

}  // namespace engine
