// The root of a tree of widgets. It covers the screen wherever its object hangs in the scene, scaled so that the design
// size fits; its world space is the screen in pixels.
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

// How the design size meets the screen.
enum class CanvasFit {
    // As the camera frames the world: the design's width spans the screen's short side, so that what floats over the
    // world or beside it keeps its size on a landscape screen too.
    World,
    // The whole design size shows, upright, on any screen.
    Whole,
};

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    // A canvas of a higher order is drawn over, and touched before, one of a lower.
    explicit Canvas(int order = 0, CanvasFit fit = CanvasFit::World) : _order(order), _fit(fit) {}

    int order() const { return _order; }
    CanvasFit fit() const { return _fit; }
    UiRect& uiRect() const { return *_rect; }
    // Pixels to a canvas unit; the same for every canvas of a fit, and for both on a screen of 9:16 or taller.
    static float scale(CanvasFit fit = CanvasFit::World);

protected:
    void OnAttach() override;
    void OnActivate() override { CoverScreen(); }

private:
    void CoverScreen();

    int _order;
    CanvasFit _fit;
    Handle<UiRect> _rect;
};

}  // namespace engine
