/*
 * Derives a rectangle from its placement and its parent's rectangle, and keeps the pivot in the
 * object's local position. Resizing, anchoring and a new parent all go through setPlacement, which
 * passes a changed rectangle on to the children. Screen bounds are worked out on demand and
 * cached.
 */
#include "engine/ui/UiRect.h"

namespace engine {

Placement UiRect::placement() const {
    Placement current = _placement;
    // The object may have been moved since the placement was stored, so the position is read back
    // from it.
    current.position = anchoredPosition();
    return current;
}

void UiRect::setPlacement(const Placement& placement) {
    _placement = placement;
    const Rect parent = ParentRect();
    const Vec2 span = parent.size() * (placement.anchorMax - placement.anchorMin);
    // For a parent from -400 to 400, anchors 0 and 0.5 and pivot 0.5, the span is 400 and the
    // anchor point -400 + 0 + 200 = -200.
    _anchorPoint = parent.min() + parent.size() * placement.anchorMin + span * placement.pivot;
    setAnchoredPosition(placement.position);

    const Vec2 size = span + placement.size;
    const Rect rect{-size.x * placement.pivot.x, -size.y * placement.pivot.y, size.x, size.y};
    // Children depend on this rectangle, not on where it stands, so a mere move ends here.
    if (std::exchange(_rect, rect) == rect) return;
    for (const SceneObject* child : object().children()) {
        if (const auto inner = child->Get<UiRect>()) inner->setPlacement(inner->placement());
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    setPlacement({min, max, _placement.pivot, anchoredPosition(), _placement.size});
}

void UiRect::setSize(Vec2 size) {
    Placement resized = placement();
    // Undoes the sum in setPlacement: a width of 300 over a span of 400 is stored as -100.
    resized.size = size - ParentRect().size() * (resized.anchorMax - resized.anchorMin);
    setPlacement(resized);
}

// The object's place in the world is looked up once for all four corners.
Rect UiRect::screenRect() const {
    const std::uint64_t pose = object().poseVersion();
    if (pose == _seenPose && _rect == _seenRect) return _seenScreenRect;
    const Mat4 toWorld = object().localToWorld();
    const auto corner = [&](Vec2 at) { return Vec2(toWorld * Vec4(_rect.min() + _rect.size() * at, 0, 1)); };
    Vec2 min = corner(Anchor::BottomLeft);
    Vec2 max = min;
    for (const Vec2& at : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight}) {
        const Vec2 point = corner(at);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    _seenPose = pose;
    _seenRect = _rect;
    _seenScreenRect = Rect::Between(min, max);
    return _seenScreenRect;
}

bool UiRect::Contains(Vec2 screenPoint) const {
    const Vec3 scale = object().scale();
    // A zero scale cannot be inverted, so it is ruled out before ToLocal.
    return scale.x != 0 && scale.y != 0 && _rect.Contains(ToLocal(screenPoint));
}

// A widget keeps its designed place and size in canvas units, whatever the scale of the parent that it left.
void UiRect::OnParentChanged() {
    object().setLocalScale(Vec3(1));
    object().setLocalRotation(kNoRotation);
    // The stored placement is used because placement() would measure the new local position from
    // the old anchor point.
    setPlacement(_placement);
}

Rect UiRect::ParentRect() const {
    const Handle<SceneObject> parent = object().parent();
    const Handle<UiRect> outer = parent ? parent->Get<UiRect>() : nullptr;
    return outer ? outer->_rect : Rect{};
}

}  // namespace engine
