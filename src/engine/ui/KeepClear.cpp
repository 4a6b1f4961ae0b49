#include "engine/ui/KeepClear.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A button draws its outline on a body laid over the whole of it; none if it has none.
Handle<Image> BodyOf(const SceneObject& widget) {
    for (const SceneObject* child : widget.children()) {
        const Handle<UiRect> rect = child->Get<UiRect>();
        if (!rect) continue;
        const Placement place = rect->placement();
        if (place.anchorMin != Anchor::BottomLeft || place.anchorMax != Anchor::TopRight) continue;
        if (Handle<Image> image = child->Get<Image>()) return image;
    }
    return {};
}

}  // namespace

std::optional<Rect> KeepClear::area() const {
    if (!activeAndEnabled()) return std::nullopt;
    if (!_rect) _rect = object().Get<UiRect>();
    return _rect ? std::optional(_rect->screenRect()) : std::nullopt;
}

std::optional<ClearList::Entry> KeepClear::entry() const {
    const std::optional<Rect> rect = area();
    if (!rect) return std::nullopt;
    return ClearList::Entry{.rect = *rect,
                            .radius = radius(),
                            .kind = _kind,
                            .hides = _hides,
                            .alpha = DrawnAlpha(),
                            .owner = &object(),
                            .yields = _yields,
                            .margin = margin()};
}

float KeepClear::radius() const {
    LookUp();
    if (!_image || !_rect || _rect->size().x <= 0) return 0;
    const Rect drawn = _rect->screenRect();
    const float scale = drawn.width / _rect->size().x;
    return std::min(_image->shape().radius * scale, std::min(drawn.width, drawn.height) / 2);
}

void KeepClear::OnAttach() {
    Ui::current().floating().Register(*this);
}

// What draws it and every group that fades it. The widgets that keep clear stay where they hang, so these are looked
// up once.
void KeepClear::LookUp() const {
    if (_looked) return;
    _looked = true;
    _graphic = object().Get<Graphic>();
    _image = object().Get<Image>();
    if (!_image) _image = BodyOf(object());
    for (const SceneObject* at = &object(); at; at = at->parent().get()) {
        for (const auto& component : at->components()) {
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) _fades.emplace_back(group);
        }
    }
}

// Its own colour's alpha and that of every group that fades it.
float KeepClear::DrawnAlpha() const {
    LookUp();
    float alpha = _graphic && _graphic->enabled() ? _graphic->color().a : 1;
    for (const Handle<CanvasGroup>& fade : _fades) alpha *= fade ? fade->alpha() : 1;
    return alpha;
}

}  // namespace engine
