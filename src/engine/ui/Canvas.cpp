#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"

namespace engine {

float Canvas::scale() {
    const Vec2 fit = Screen::current().size() / kDesignSize;
    return std::min(fit.x, fit.y);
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
    _rect->setSize(screen / scale());
    object().setLocalScale(Vec3(scale()) / (parent ? parent->scale() : Vec3(1)));
    object().setRotation(kNoRotation);
    object().setPosition(Vec3(screen / 2.0f, 0));
}

}  // namespace engine
