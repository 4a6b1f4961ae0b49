// A few widgets that hover beside something in the world, such as the buttons and prices over a building, and that
// `FloatingLayout` moves as one: off the widgets that must stay clear, off other floaters and onto the screen, or else
// out of sight altogether. Its anchor is the widget that it follows, which may lie on another canvas; the floater is
// moved from there.
#pragma once

#include <optional>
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

    // In screen pixels, where its active parts lie before it is moved; none while none is active.
    std::optional<Rect> wanted() const;
    // Whether a finger is on one of its controls, which then stays under it until it lets go.
    bool touched() const;
    // The screen point that it belongs to.
    Vec2 anchor() const;
    // In screen pixels.
    Vec2 shift() const;
    void MoveTo(Vec2 shift);
    void SetShown(bool shown);
    // Why it shows or not, as last placed.
    FloatPlace::Outcome outcome() const { return _outcome; }
    void setOutcome(FloatPlace::Outcome outcome) { _outcome = outcome; }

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
    FloatPlace::Outcome _outcome = FloatPlace::Outcome::Shown;
};

}  // namespace engine
