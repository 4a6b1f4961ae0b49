#include "content/screens/battle/HeroOnScreen.h"

#include <cstdint>
#include <optional>
#include <vector>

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

// What is asked for every frame is looked up again only once the hero, his figure or his bar has changed. The box is
// that of his figure at rest, in the figure's own space: his limbs swing within it.
struct Found {
    Handle<SceneObject> figure;
    std::optional<Bounds> box;
    GameEntity bar;

    void Follow(GameEntity hero, SceneObject& shown) {
        if (figure.get() != &shown) {
            figure = shown;
            box = BoxOf(shown);
        }
        FollowBar(hero);
    }

    void FollowBar(GameEntity hero) {
        const auto showsHero = [hero](GameEntity candidate) {
            return candidate && candidate.hasHealthBar() && candidate.healthBar().target == hero && ObjectOf(candidate);
        };
        if (showsHero(bar)) return;
        bar = {};
        for (GameEntity candidate : Contexts::sharedInstance().game.GetGroup(Shown(GameMatcher::HealthBar))) {
            if (showsHero(candidate)) bar = candidate;
        }
    }

    static std::optional<Bounds> BoxOf(SceneObject& figure) {
        const Mat4 toFigure = glm::inverse(figure.localToWorld());
        std::optional<Bounds> box;
        for (const Handle<ModelRenderer>& model : figure.GetAllInTree<ModelRenderer>(Search::ActiveOnly)) {
            const Bounds bounds = model->model()->bounds().Transformed(toFigure * model->object().localToWorld());
            box = box ? box->Joined(bounds) : bounds;
        }
        return box;
    }
};

// The corners of the box as the camera sees them. Every offer asks for them in every frame: they are worked out again
// only once the figure, its box or the camera's view has changed.
std::optional<Rect> FigureOnScreen(const SceneObject& figure, const Bounds& box, const Camera& camera) {
    struct Seen {
        const SceneObject* figure = nullptr;
        std::uint64_t pose = 0;
        Bounds box;
        Camera::View view;
        Rect rect;
    };
    static std::optional<Seen> last;
    const Camera::View view = camera.view();
    const std::uint64_t pose = figure.poseVersion();
    if (last && last->figure == &figure && last->pose == pose && last->box.min == box.min && last->box.max == box.max &&
        last->view == view)
        return last->rect;
    const Mat4 toWorld = figure.localToWorld();
    std::optional<Rect> extent;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec2 seen(view.ToScreen(Vec3(toWorld * Vec4(point, 1))));
        Join(extent, {seen.x, seen.y, 0, 0});
    }
    last = Seen{&figure, pose, box, view, *extent};
    return extent;
}

// What is asked for every frame, kept from one asking to the next.
Found found;

// The living hero's figure while it shows, with his box and bar found.
const SceneObject* ShownHero() {
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    if (!hero) return nullptr;
    const Handle<SceneObject> figure = hero.isInited() && !hero.hasDeath() ? ObjectOf(hero) : Handle<SceneObject>();
    if (!figure || !figure->activeInScene()) return nullptr;
    found.Follow(hero, *figure);
    return figure.get();
}

}  // namespace

std::optional<Rect> HeroOnScreen() {
    std::optional<Rect> figure = HeroFigureOnScreen();
    if (const std::optional<Rect> bar = HeroBarOnScreen()) Join(figure, *bar);
    return figure;
}

std::optional<Rect> HeroBarOnScreen() {
    const SceneObject* bar = HeroBar();
    return bar ? std::optional(bar->Get<UiRect>()->screenRect()) : std::nullopt;
}

// Drawn for as long as it shows, also while he falls.
const SceneObject* HeroBar() {
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    if (!Camera::main() || !hero || !hero.isInited()) return nullptr;
    found.FollowBar(hero);
    const Handle<SceneObject> bar = found.bar ? ObjectOf(found.bar) : nullptr;
    return bar && bar->activeInScene() ? bar.get() : nullptr;
}

std::optional<Rect> HeroFigureOnScreen() {
    const Handle<Camera> camera = Camera::main();
    const SceneObject* figure = camera ? ShownHero() : nullptr;
    return figure && found.box ? FigureOnScreen(*figure, *found.box, *camera) : std::nullopt;
}

}  // namespace content
