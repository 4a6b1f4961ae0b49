/*
 * Fits a canvas to the screen when it is attached or activated and whenever the screen is resized.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"

namespace engine {

float Canvas::scale(CanvasFit fit) {
    const Vec2 screen = Screen::current().size();
    // A 1920 by 1080 screen gives 1080 / 1080 = 1 here, but min(1.78, 0.56) = 0.56 for the whole
    // design.
    if (fit == CanvasFit::World) return std::min(screen.x, screen.y) / kDesignSize.x;
    const Vec2 whole = screen / kDesignSize;
    return std::min(whole.x, whole.y);
}

void Canvas::OnAttach() {
    _rect = object().Add<UiRect>();
    Ui::current().Register(*this);
    Screen::current().resized.Add(*this, &Canvas::CoverScreen);
    CoverScreen();
}

void Canvas::CoverScreen() {
    const Vec2 screen = Screen::current().size();
    const Handle<SceneObject> parent = object().parent();
    const float pixelsPerUnit = scale(_fit);
    _rect->setSize(screen / pixelsPerUnit);
    // Dividing by the parent's scale cancels it, wherever the canvas hangs.
    object().setLocalScale(Vec3(pixelsPerUnit) / (parent ? parent->scale() : Vec3(1)));
    object().setRotation(kNoRotation);
    object().setPosition(Vec3(screen / 2.0f, 0));
}

}  // namespace engine
