/*
 * Measures a group of widgets and moves or fades it as one for the floating layout. `Measure`
 * stores the extent and button centres relative to the floater, in its parent's units, and `laid`
 * turns them back into pixels about the current anchor. The stored measures thus outlast a move of
 * the anchor or the floater, and are taken anew only after `Changed`.
 */
#include "engine/ui/Floater.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A control is taken at its resting size: its own scale only springs when it is pressed or shrinks as it goes.
Rect RestingRect(const UiRect& part, bool control) {
    const SceneObject& object = part.object();
    if (!control || !object.parent()) return part.screenRect();
    const Vec2 scale = object.parent()->scale();
    const Rect local = part.rect();
    // Uses the parent's scale in place of the control's own: at position 300 and parent scale 2, a
    // local x of -50 and width of 100 give 200 and 200.
    return {object.position().x + local.x * scale.x, object.position().y + local.y * scale.y, local.width * scale.x,
            local.height * scale.y};
}

}  // namespace

Floater::Floater(UiRect& anchor) : _anchor(anchor) {}

void Floater::OnAttach() {
    Ui::current().floating().Register(*this);
    // A group already on the object is taken over, and `SetShown` then overwrites its alpha.
    _fade = object().Get<CanvasGroup>();
    if (!_fade) _fade = object().Add<CanvasGroup>();
}

void Floater::AddPart(UiRect& part) {
    // The control is looked up only here, so one added to the part's object later does not count
    // as a button.
    _parts.push_back({part, part.object().Get<Control>()});
}

Floater::Laid Floater::laid() const {
    if (!_measured) Measure();
    const float scale = PixelsPerUnit();
    Laid laid{.anchor = anchor()};
    if (_extent) {
        const Vec2 min = laid.anchor + _extent->min() * scale;
        laid.wanted = Rect{min.x, min.y, _extent->width * scale, _extent->height * scale};
    }
    _buttons.clear();
    for (const Vec2& offset : _buttonOffsets) _buttons.push_back(laid.anchor + offset * scale);
    laid.buttons = _buttons;
    return laid;
}

std::optional<Rect> Floater::PartsWithin(const SceneObject& within, std::vector<Rect>& inside,
                                         std::vector<Rect>& outside) const {
    std::optional<Rect> extent;
    inside.clear();
    outside.clear();
    for (const Part& part : _parts) {
        if (!part.rect || !part.rect->object().activeInScene()) continue;
        const Rect rect = RestingRect(*part.rect, static_cast<bool>(part.control));
        if (part.rect->object().IsWithin(within)) {
            extent = extent ? extent->Joined(rect) : rect;
            inside.push_back(rect);
        } else {
            outside.push_back(rect);
        }
    }
    return extent;
}

std::size_t Floater::ButtonsWithin(const SceneObject& within, std::vector<Vec2>& centres) const {
    const std::size_t before = centres.size();
    for (const Part& part : _parts) {
        if (!part.control || !part.rect || !part.rect->object().activeInScene() ||
            !part.rect->object().IsWithin(within))
            continue;
        // Taking the shift off gives the centre as it would lie unmoved, to match `laid`.
        centres.push_back(RestingRect(*part.rect, true).center() - _shift);
    }
    return centres.size() - before;
}

void Floater::Measure() const {
    // Set even if no part turns out to be active, so an empty floater is not measured again until
    // `Changed`.
    _measured = true;
    _extent.reset();
    _buttonOffsets.clear();
    const float scale = PixelsPerUnit();
    // From where it stands now, moved or not.
    const Vec2 from(object().position());
    for (const Part& part : _parts) {
        if (!part.rect || !part.rect->object().activeInScene()) continue;
        const Rect rect = RestingRect(*part.rect, static_cast<bool>(part.control));
        _extent = _extent ? _extent->Joined(rect) : rect;
        if (part.control) _buttonOffsets.push_back((rect.center() - from) / scale);
    }
    if (!_extent) return;
    // With the floater at 500 and a scale of 2, a left edge at 460 is stored as -20; about an
    // anchor at 700, `laid` puts it at 660.
    const Vec2 min = (_extent->min() - from) / scale;
    _extent = Rect{min.x, min.y, _extent->width / scale, _extent->height / scale};
}

bool Floater::touched() const {
    return std::ranges::any_of(_parts, [](const Part& part) { return part.control && part.control->pressed(); });
}

Vec2 Floater::anchor() const {
    // Without an anchor widget, its own position less the shift stands in.
    return _anchor ? Vec2(_anchor->object().position()) : Vec2(object().position()) - _shift;
}

Vec2 Floater::shift() const {
    return _shift;
}

void Floater::MoveTo(Vec2 shift) {
    _shift = shift;
    // The shift counts from the anchor, not from the last place.
    object().setPosition(Vec3(anchor() + shift, 0));
}

void Floater::SetShown(bool shown) {
    // Its parts stay active while faded out, so it is still measured and can be given a place
    // again.
    _fade->setAlpha(shown ? 1 : 0);
}

float Floater::PixelsPerUnit() const {
    // Kept above zero because `Measure` divides by it.
    return object().parent() ? std::max(object().parent()->scale().x, 1e-6f) : 1;
}

}  // namespace engine
