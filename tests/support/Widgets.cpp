/*
 * Looks widgets up by walking the active objects of the current scene and matching a path of names
 * against each object and its ancestors. FindWidget does the search; WidgetNamed, IsShown and
 * TextOf start from its result, so they all throw on an ambiguous name.
 */
#include "support/Widgets.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace support {

using namespace engine;

namespace {

// Matches from the right: the last part must be the object's own name, the earlier ones may sit at
// any height above it, so "A/C" fits C under B under A. Without a slash, npos + 1 wraps to 0 and
// the whole path is compared.
bool AnswersTo(const SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (Handle<SceneObject> ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (AnswersTo(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Handle<SceneObject> FindWidget(std::string_view name) {
    Handle<SceneObject> found;
    for (SceneObject* root : Scene::current().roots()) {
        root->Walk(Search::ActiveOnly, [&](SceneObject& object) {
            if (!AnswersTo(object, name) || !object.Get<UiRect>()) return;
            if (found) throw std::runtime_error(fmt::format("Several widgets answer to \"{}\".", name));
            found = object;
        });
    }
    return found;
}

SceneObject& WidgetNamed(std::string_view name) {
    const Handle<SceneObject> widget = FindWidget(name);
    if (!widget) throw std::runtime_error(fmt::format("No widget \"{}\" is shown.", name));
    return *widget;
}

bool IsShown(std::string_view name) {
    const Handle<SceneObject> widget = FindWidget(name);
    // A missing widget skips this loop and ends as not shown.
    for (Handle<SceneObject> object = widget; object; object = object->parent()) {
        if (const Handle<CanvasGroup> group = object->Get<CanvasGroup>(); group && group->alpha() == 0) return false;
    }
    return static_cast<bool>(widget);
}

std::string TextOf(std::string_view name) {
    const Handle<Text> text = WidgetNamed(name).GetInTree<Text>(Search::ActiveOnly);
    if (!text) throw std::runtime_error(fmt::format("The widget \"{}\" shows no text.", name));
    return text->text();
}

Vec2 CenterOf(const SceneObject& widget) {
    return widget.Get<UiRect>()->screenRect().center();
}

bool IsReachable(const SceneObject& widget) {
    const Vec2 point = CenterOf(widget);
    if (!widget.activeInScene() || !Screen::current().bounds().Contains(point)) return false;
    const auto hits = Ui::current().Raycast(point);
    // The front hit may be a child of the widget, which still counts.
    return !hits.empty() && hits.front()->IsWithin(widget);
}

}  // namespace support
