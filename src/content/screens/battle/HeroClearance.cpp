#include "content/screens/battle/HeroClearance.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/utils/ShownObjects.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

// In canvas units: his shield and his sword reach beyond the bar.
constexpr float kMargin = 16;

}  // namespace

std::optional<Rect> HeroClearance::area() const {
    GameContext& game = Contexts::sharedInstance().game;
    const GameEntity hero = game.heroEntity();
    const Handle<Camera> camera = Camera::main();
    if (!activeAndEnabled() || !hero || !camera) return std::nullopt;
    for (GameEntity bar : game.GetGroup(Shown(GameMatcher::HealthBar))) {
        const Handle<SceneObject> object = ObjectOf(bar);
        if (bar.healthBar().target != hero || !object || !object->activeInScene()) continue;
        const Rect rect = object->Get<UiRect>()->screenRect();
        const float feet = std::min(rect.y, Vec2(camera->WorldToScreenPoint(PositionOf(hero))).y);
        const float margin = kMargin * Canvas::scale();
        return Rect::Between(Vec2(rect.x, feet) - margin, rect.max() + margin);
    }
    return std::nullopt;
}

}  // namespace content
