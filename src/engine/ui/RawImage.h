// Shows a rectangle cut from a texture, such as one cell of an atlas. Without a texture it shows nothing.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shape.h"

namespace engine {

struct RawImageFields {
    TextureRef _texture = nullptr;
    // In texture coordinates, which start at the top left.
    Rect _uvRect{0, 0, 1, 1};
    Shape _shape{};
};

class RawImage : public Graphic, private RawImageFields {
public:
    explicit RawImage(RawImageFields fields = {}) : Graphic(kWhite), RawImageFields(std::move(fields)) {}

    const TextureRef& texture() const { return _texture; }
    void setTexture(TextureRef texture) { _texture = std::move(texture); }
    void setUvRect(Rect rect) { _uvRect = rect; }
    void MoveUvRect(Vec2 offset) { _uvRect = {offset.x, offset.y, _uvRect.width, _uvRect.height}; }

    void Draw(DrawList& list) const override;
};

}  // namespace engine
