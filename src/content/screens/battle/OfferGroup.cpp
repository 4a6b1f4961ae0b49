/*
 * Measures the screen area that a group's showing buttons and prices cover, and moves the group as
 * a whole. `OfferSpacing` reads the unmoved place and the current shift, then hands back a new
 * shift through `MoveTo`. Shifts cross this boundary in pixels but are stored in canvas units.
 */
#include "content/screens/battle/OfferGroup.h"

#include "content/screens/battle/OfferSpacing.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/hud/CostController.h"

namespace content {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// A button is taken at its full size at least, also while it shrinks away: it will soon be back to that size.
Rect PlaceOf(const SceneObject& object) {
    const Rect now = object.Get<UiRect>()->screenRect();
    if (!object.Get<Button>() || !object.parent()) return now;
    const Vec2 scale = object.parent()->scale();
    // The button's own scale is left out: 100 wide under a parent scaled by 2, it claims 200 even
    // when shrunk to nothing.
    const Rect local = object.Get<UiRect>()->rect();
    return Union(now, {object.position().x + local.x * scale.x, object.position().y + local.y * scale.y,
                       local.width * scale.x, local.height * scale.y});
}

void Extend(const SceneObject& object, std::optional<Rect>& extent) {
    if (!object.activeInScene()) return;
    if (object.Get<Button>() || object.Get<CostController>()) {
        const Rect rect = PlaceOf(object);
        extent =
            extent ? Rect::Between(glm::min(extent->min(), rect.min()), glm::max(extent->max(), rect.max())) : rect;
    }
    for (const SceneObject* child : object.children()) Extend(*child, extent);
}

}  // namespace

void OfferGroup::OnWake() {
    // `Add` calls back `Join`, which sets `_spacing`; until then `Changed` does nothing.
    if (const Handle<OfferSpacing> spacing = Scene::current().Find<OfferSpacing>(Search::IncludeInactive))
        spacing->Add(*this);
}

void OfferGroup::Join(OfferSpacing& spacing) {
    _spacing = spacing;
}

void OfferGroup::Changed() {
    if (_spacing) _spacing->Arrange();
}

std::optional<Rect> OfferGroup::PlaceWithoutShift() const {
    std::optional<Rect> extent;
    Extend(object(), extent);
    if (!extent) return extent;
    // Without this the spacing would react to its own moves. At scale 2, a stored 30 turns a left
    // edge at 500 into 440.
    const Vec2 shift = _shift * Canvas::scale();
    return Rect{extent->x - shift.x, extent->y - shift.y, extent->width, extent->height};
}

Vec2 OfferGroup::shift() const {
    return _shift * Canvas::scale();
}

void OfferGroup::MoveTo(Vec2 shift) {
    _shift = shift / Canvas::scale();
    // Replaces the position, so an unmoved group must rest at zero.
    object().Get<UiRect>()->setAnchoredPosition(_shift);
}

}  // namespace content
