// A tinted sprite, or without a sprite a plain shape; whole or partly filled.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shape.h"

namespace engine {

struct ImageFields {
    TextureRef _sprite = nullptr;
    Color _color = kWhite;
    Shape _shape{};
    FillKind _fillKind = FillKind::Horizontal;
    float _fillAmount = 1;
};

class Image : public Graphic, private ImageFields {
public:
    explicit Image(ImageFields fields = {}) : Graphic(fields._color), ImageFields(std::move(fields)) {}

    const TextureRef& sprite() const { return _sprite; }
    void setSprite(TextureRef sprite) { _sprite = std::move(sprite); }
    const Shape& shape() const { return _shape; }
    void setShape(const Shape& shape) { _shape = shape; }
    void setFillKind(FillKind kind) { _fillKind = kind; }
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // A new image that looks like this one and has its place, as its last sibling.
    Image& Clone() const;

    void Draw(DrawList& list) const override;
};

}  // namespace engine
