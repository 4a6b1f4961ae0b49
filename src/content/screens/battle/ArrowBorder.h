// Keeps the border on which the enemy arrows stand clear of the display's buttons. The arrows' layer keeps the margins
// that it was laid out with, and shrinks past each button that its border would meet: by raising or lowering one edge
// over the button, or moving a side in past it, whichever of those ways leaves it largest.
#pragma once

#include <vector>

#include "content/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiRect.h"

namespace content {

struct ArrowBorderFields {
    // The widgets to keep off. While its control is held, a widget may be following a finger, and its last place
    // before that counts.
    struct Widget {
        Handle<UiRect> rect;
        Handle<Control> control;
    };
    std::vector<Widget> _keepOff;
    // In canvas units: from the border to the edge of an arrow that stands on it, whichever way it turns, and a little.
    float _clearance = 0;
};

class ArrowBorder : public Component, private ArrowBorderFields {
public:
    explicit ArrowBorder(ArrowBorderFields fields) : ArrowBorderFields(std::move(fields)) {}

private:
    void OnWake() override;
    void OnFrame() override;

    // Left, bottom, right and top, in the units of the layer's parent.
    using Insets = std::array<float, 4>;
    Insets _designed{};
    Insets _applied{};
    std::vector<Rect> _places;  // of the widgets, on the screen
};

}  // namespace content
