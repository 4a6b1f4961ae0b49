#include "content/screens/battle/HeroOnScreen.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/UiRect.h"
#include "game/utils/ShownObjects.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

void Join(std::optional<Rect>& extent, const Rect& rect) {
    extent = extent ? Rect::Between(glm::min(extent->min(), rect.min()), glm::max(extent->max(), rect.max())) : rect;
}

// The corners of the figure's box in its rest pose, as the camera sees them.
std::optional<Rect> FigureOnScreen(SceneObject& figure, const Camera& camera) {
    std::optional<Rect> extent;
    for (const Handle<ModelRenderer>& model : figure.GetAllInTree<ModelRenderer>(Search::ActiveOnly)) {
        const Bounds box = model->model()->bounds().Transformed(model->object().localToWorld());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z);
            const Vec2 seen(camera.WorldToScreenPoint(point));
            Join(extent, {seen.x, seen.y, 0, 0});
        }
    }
    return extent;
}

}  // namespace

std::optional<Rect> HeroOnScreen() {
    GameContext& game = Contexts::sharedInstance().game;
    const Handle<Camera> camera = Camera::main();
    const GameEntity hero = game.heroEntity();
    if (!hero || !camera) return std::nullopt;
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure || !figure->activeInScene()) return std::nullopt;

    std::optional<Rect> extent = FigureOnScreen(*figure, *camera);
    for (GameEntity bar : game.GetGroup(Shown(GameMatcher::HealthBar))) {
        const Handle<SceneObject> object = ObjectOf(bar);
        if (bar.healthBar().target == hero && object && object->activeInScene())
            Join(extent, object->Get<UiRect>()->screenRect());
    }
    return extent;
}

}  // namespace content
