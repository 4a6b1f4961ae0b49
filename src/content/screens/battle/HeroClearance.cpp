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
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    const Handle<Camera> camera = Camera::main();
    if (!activeAndEnabled() || !hero || !camera) return std::nullopt;
    const GameEntity bar = HeroBar(hero);
    const Handle<SceneObject> shown = bar ? ObjectOf(bar) : nullptr;
    if (!shown || !shown->activeInScene()) return std::nullopt;

    const Rect rect = shown->Get<UiRect>()->screenRect();
    const float feet = std::min(rect.y, Vec2(camera->WorldToScreenPoint(PositionOf(hero))).y);
    const float margin = kMargin * Canvas::scale();
    return Rect::Between(Vec2(rect.x, feet) - margin, rect.max() + margin);
}

GameEntity HeroClearance::HeroBar(GameEntity hero) const {
    const auto showsHero = [hero](GameEntity bar) {
        return bar && bar.hasHealthBar() && bar.healthBar().target == hero && ObjectOf(bar);
    };
    if (showsHero(_bar)) return _bar;
    _bar = {};
    for (GameEntity bar : Contexts::sharedInstance().game.GetGroup(Shown(GameMatcher::HealthBar))) {
        if (showsHero(bar)) _bar = bar;
    }
    return _bar;
}

}  // namespace content
