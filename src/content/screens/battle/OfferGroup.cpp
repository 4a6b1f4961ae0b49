#include "content/screens/battle/OfferGroup.h"

#include "content/screens/battle/OfferSpacing.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/hud/CostController.h"

namespace content {
namespace {

void Extend(const SceneObject& object, std::optional<Rect>& extent) {
    if (!object.activeInScene()) return;
    if (object.Get<Button>() || object.Get<CostController>()) {
        const Rect rect = object.Get<UiRect>()->screenRect();
        extent =
            extent ? Rect::Between(glm::min(extent->min(), rect.min()), glm::max(extent->max(), rect.max())) : rect;
    }
    for (const SceneObject* child : object.children()) Extend(*child, extent);
}

}  // namespace

void OfferGroup::OnWake() {
    _spacing = Scene::current().Find<OfferSpacing>();
    if (_spacing) _spacing->Add(*this);
}

void OfferGroup::Changed() {
    if (_spacing) _spacing->Arrange();
}

std::optional<Rect> OfferGroup::PlaceWithoutShift() const {
    std::optional<Rect> extent;
    Extend(object(), extent);
    if (!extent) return extent;
    const Vec2 shift = _shift * Canvas::scale();
    return Rect{extent->x - shift.x, extent->y - shift.y, extent->width, extent->height};
}

Vec2 OfferGroup::shift() const {
    return _shift * Canvas::scale();
}

void OfferGroup::MoveToward(Vec2 shift, float step) {
    const Vec2 wanted = shift / Canvas::scale();
    const Vec2 way = wanted - _shift;
    const float length = glm::length(way);
    const float units = step / Canvas::scale();
    _shift = length <= units ? wanted : _shift + way * (units / length);
    object().Get<UiRect>()->setAnchoredPosition(_shift);
}

}  // namespace content
