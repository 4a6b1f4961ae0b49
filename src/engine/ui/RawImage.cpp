/*
 * Hands the chosen part of the texture to the draw list as one entry.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/draw/DrawList.h"

namespace engine {

void RawImage::Draw(DrawList& list) const {
    if (!_texture) return;
    list.Add({.rect = uiRect().rect(), .color = color(), .shape = _shape, .texture = _texture, .uv = _uvRect});
}

}  // namespace engine
