// Makes a scene object a rectangle of the interface. The object's position is the rectangle's pivot, so on a canvas its
// world position is a point of the screen in pixels, and moving the object moves the rectangle.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

class UiRect : public Component {
public:
    explicit UiRect(const Placement& placement = {}) : _placement(placement) {}

    Placement placement() const;
    void setPlacement(const Placement& placement);
    void SetAnchors(Vec2 min, Vec2 max);

    // From the anchors to the pivot.
    Vec2 anchoredPosition() const { return Vec2(object().localPosition()) - _anchorPoint; }
    void setAnchoredPosition(Vec2 position) { object().setLocalPosition(Vec3(_anchorPoint + position, 0)); }

    Vec2 size() const { return _rect.size(); }
    void setSize(Vec2 size);

    // In its own space, whose origin is the pivot.
    Rect rect() const { return _rect; }
    // The upright rectangle of the screen that it covers.
    Rect screenRect() const;
    Vec2 ToLocal(Vec2 screenPoint) const { return object().InverseTransformPoint(Vec3(screenPoint, 0)); }
    bool Contains(Vec2 screenPoint) const;

    // Whether a raycast finds it. Controls switch this on; pictures and texts let pointers through.
    bool catchesPointers = false;
    // Whether its descendants are cut off at its edges.
    bool clipsChildren = false;

protected:
    void OnAttach() override { setPlacement(_placement); }
    void OnParentChanged() override;

private:
    Rect ParentRect() const;

    Placement _placement;
    Vec2 _anchorPoint{0};
    Rect _rect;
    // What `screenRect` gave last, kept while the object's pose and the rectangle stay as they were.
    mutable std::uint64_t _seenPose = 0;
    mutable Rect _seenRect, _seenScreenRect;
};

}  // namespace engine
