/*
 * Copies an image into a new sibling, and draws it as a single entry.
 */
#include "engine/ui/Image.h"

#include "engine/ui/draw/DrawList.h"

namespace engine {

Image& Image::Clone() const {
    SceneObject& twin = object().parent()->AddChild(object().name(), object().active());
    twin.Add<UiRect>(uiRect().placement());
    // The colour comes from color(), since setColor leaves the _color field at its first value.
    return twin.Add<Image>(ImageFields{_sprite, color(), _shape, _fillKind, _fillAmount});
}

void Image::Draw(DrawList& list) const {
    list.Add({.rect = uiRect().rect(),
              .color = color(),
              .shape = _shape,
              .texture = _sprite,
              .fillKind = _fillKind,
              .fillAmount = _fillAmount});
}

}  // namespace engine
