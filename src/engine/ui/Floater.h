// A few widgets that hover beside something in the world, such as the buttons and prices over a building, and that
// `FloatingLayout` moves as one: off what must stay clear, off other floaters and onto the screen, never far from what
// it belongs to, or else out of sight altogether. What it covers is the union of its parts, as they show. Its anchor is
// the widget that it follows, which may lie on another canvas; the floater is moved from there.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/FloatingPlaces.h"
#include "engine/ui/UiRect.h"

namespace engine {

class CanvasGroup;
class Control;

class Floater : public Component {
public:
    explicit Floater(UiRect& anchor);

    // Its parts are those of its widgets that it must keep whole.
    void AddPart(UiRect& part);
    // A part has been shown, hidden, moved or resized: its extent is measured again once the layout is done.
    void Changed() { _measured = false; }

    // Where it would lie unmoved, about where its anchor is now, in screen pixels: its active parts, none while none is
    // active, and the centres of its active controls, good until it is asked again.
    struct Laid {
        Vec2 anchor{0};
        std::optional<Rect> wanted;
        std::span<const Vec2> buttons;
    };
    Laid laid() const;
    std::optional<Rect> wanted() const { return laid().wanted; }
    std::span<const Vec2> buttons() const { return laid().buttons; }
    // In screen pixels, where each of its active parts that lie within `object` is now, in place of what `inside` held,
    // and the least rectangle about them all, none if there are none; and each of the others, in place of what
    // `outside` held.
    std::optional<Rect> PartsWithin(const SceneObject& object, std::vector<Rect>& inside,
                                    std::vector<Rect>& outside) const;
    // In screen pixels, the centres of those of its active controls that lie within `object`, before it is moved,
    // added to `centres`; how many there are.
    std::size_t ButtonsWithin(const SceneObject& object, std::vector<Vec2>& centres) const;
    // Whether a finger is on one of its controls, which then stays under it until it lets go.
    bool touched() const;
    // The screen point that it belongs to.
    Vec2 anchor() const;
    // In screen pixels.
    Vec2 shift() const;
    void MoveTo(Vec2 shift);
    void SetShown(bool shown);
    // Where it was last placed, and why it shows or not.
    const FloaterPlace& place() const { return _place; }
    FloaterPlace::Outcome outcome() const { return _place.outcome; }
    void setPlace(const FloaterPlace& place) { _place = place; }

protected:
    void OnAttach() override;
    void OnActivate() override { Changed(); }

private:
    float PixelsPerUnit() const;
    void Measure() const;

    struct Part {
        Handle<UiRect> rect;
        Handle<Control> control;  // None for a picture or a price.
    };

    Handle<UiRect> _anchor;
    std::vector<Part> _parts;
    // Where its active parts lie about its unmoved place, in its parent's units; none while none is active.
    mutable std::optional<Rect> _extent;
    mutable bool _measured = false;
    Handle<CanvasGroup> _fade;
    Vec2 _shift{0};  // In pixels.
    // Those of its controls, in its parent's units about its unmoved place, and in pixels as last asked for.
    mutable std::vector<Vec2> _buttonOffsets, _buttons;
    FloaterPlace _place;
};

}  // namespace engine
