/*
 * Registers the resource icons, the enemy arrow and the health bar under fixed address prefixes.
 * Icons come from a shared maker that returns a prefab, and the arrow wraps one of these to add a
 * component of its own.
 */
#include "content/prefabs/WidgetPrefabs.h"

#include "content/kit/Elements.h"
#include "engine/assets/Assets.h"
#include "engine/ui/KeepClear.h"
#include "game/controllers/hud/HealthBarController.h"

namespace content {
namespace {

// The closure copies the icon's name and the placement, since it runs long after this call has
// returned.
Prefab IconPrefab(std::string icon, const Placement& place) {
    return [=](SceneObject& root) {
        root.Add<UiRect>(place);
        root.Add<Image>(ImageFields{._sprite = kit::Icon(icon)});
    };
}

void BuildHealthBar(SceneObject& root) {
    // The pivot at the bottom makes the bar stand above the point at which it is placed.
    root.Add<UiRect>(At(Anchor::BottomLeft, Vec2(0), Vec2(0)).PivotedAt(Anchor::Bottom));
    root.Add<Image>(ImageFields{._color = kit::kInk, ._shape = {.radius = 5}});
    root.Add<HealthBarController>(HealthBarControllerFields{
        ._gridLayoutGroup = root.Add<Grid>(GridFields{._cellSize = {10, 11}, ._spacing = Vec2(2), ._padding = Vec2(3)}),
        ._maxGridColumnCount = 12,
        ._healthPointInstance = kit::AddBox(root, "Point", {}, kWhite, 2),
        ._healthColors = {Color::Hex(0x555c7a), Color::Hex(0xff5a4f), kit::kGold, Color::Hex(0x74e05a)},
        ._fade = root.Add<CanvasGroup>(),
        ._fullAlpha = 0.6f,
        ._emptyAlpha = 0.2f});
}

}  // namespace

void RegisterWidgetPrefabs() {
    Assets& assets = Assets::current();
    for (const std::string& resource : kit::kResourceIcons) {
        assets.Register("icons/" + resource, IconPrefab(resource, At(Anchor::BottomLeft, Vec2(0), Vec2(56))));
    }
    assets.Register("hud/enemy_arrow",
                    [arrow = IconPrefab("enemy_arrow", At(Vec2(0), Vec2(kEnemyArrowSide)))](SceneObject& root) {
                        // The icon prefab is run as a plain function on the same root, so the
                        // rectangle and the image are there before the next component is added.
                        arrow(root);
                        // It passes beneath an offer that finds no room clear of it.
                        root.Add<KeepClear>(ClearKind::Edge, false, true);
                    });
    assets.Register("hud/health_bar", BuildHealthBar);
}

}  // namespace content
