#include "engine/ui/KeepClear.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace engine {

std::optional<Rect> KeepClear::area() const {
    if (!activeAndEnabled()) return std::nullopt;
    if (!_rect) _rect = object().Get<UiRect>();
    return _rect ? std::optional(_rect->screenRect()) : std::nullopt;
}

std::optional<ClearList::Entry> KeepClear::entry() const {
    const std::optional<Rect> rect = area();
    if (!rect) return std::nullopt;
    return ClearList::Entry{.rect = *rect,
                            .kind = _kind,
                            .hides = _hides,
                            .alpha = DrawnAlpha(object()),
                            .owner = &object(),
                            .yields = _yields};
}

void KeepClear::OnAttach() {
    Ui::current().floating().Register(*this);
}

float DrawnAlpha(const SceneObject& widget) {
    const Handle<Graphic> graphic = widget.Get<Graphic>();
    float alpha = graphic && graphic->enabled() ? graphic->color().a : 1;
    for (const SceneObject* at = &widget; at && alpha > 0; at = at->parent().get()) {
        if (const Handle<CanvasGroup> group = at->Get<CanvasGroup>()) alpha *= group->alpha();
    }
    return alpha;
}

}  // namespace engine
