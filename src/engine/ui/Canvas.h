// The root of a tree of widgets. It covers the screen wherever its object hangs in the scene, scaled so that the design
// size fits; its world space is the screen in pixels.
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    // A canvas of a higher order is drawn over, and touched before, one of a lower.
    explicit Canvas(int order = 0) : _order(order) {}

    int order() const { return _order; }
    UiRect& uiRect() const { return *_rect; }
    // Pixels to a canvas unit; the same for every canvas.
    static float scale();

protected:
    void OnAttach() override;
    void OnActivate() override { CoverScreen(); }

private:
    void CoverScreen();

    int _order;
    Handle<UiRect> _rect;
};

}  // namespace engine
