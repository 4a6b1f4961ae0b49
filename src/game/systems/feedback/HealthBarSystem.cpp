/*
 * Ties each new bar to its controller, then moves and fills it on every run from its target's
 * position and health. SetUp must run before Update, which uses the controller stored there. The
 * bar ends with its target's object.
 */
#include "game/systems/feedback/HealthBarSystem.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/controllers/hud/HealthBarController.h"
#include "game/utils/ShownObjects.h"
#include "game/utils/Upgrades.h"

namespace Game {
namespace {

// Rounded up, so that a living unit always shows a pip.
int Pips(int health, const UnitSettings& settings) {
    if (settings.healthBarScale <= 0) return health;
    // With a scale of 10, health of 1 or 10 gives one pip and 11 gives two. A scale of zero or
    // less never reaches this division and shows one pip per health point.
    return (health + settings.healthBarScale - 1) / settings.healthBarScale;
}

}  // namespace

HealthBarSystem::HealthBarSystem(GameContext& context, Handle<UiRect> root)
    : _root(root),
      _notInitedHealthBarGroup(context.GetGroup(NotInited(GameMatcher::HealthBar))),
      _healthBarGroup(context.GetGroup(Shown(GameMatcher::HealthBar))),
      _mainCamera(Camera::main()) {}

void HealthBarSystem::Execute() {
    InitShownObjects(_notInitedHealthBarGroup, [this](GameEntity entity) { SetUp(entity); });
    for (GameEntity entity : _healthBarGroup) Update(entity);
}

void HealthBarSystem::SetUp(GameEntity entity) const {
    HealthBar& bar = entity.healthBar();
    ObjectOf(entity)->SetParent(_root->object());
    bar.healthBarController = ObjectOf(entity)->Get<HealthBarController>();
    // A target that is already gone has no unit to read, so the bar stays unfilled and giving it
    // up is left to Update.
    if (!bar.target) return;
    bar.healthBarController->Init(Pips(FullHealth(bar.target), *bar.target.unit().unitSettings), bar.target.isEnemy());
}

void HealthBarSystem::Update(GameEntity entity) const {
    const HealthBar& bar = entity.healthBar();
    if (!ObjectOf(bar.target)) return GiveUpObject(entity);

    const Unit& unit = bar.target.unit();
    const float scale = Canvas::scale();
    const Vec2 feet = _mainCamera->WorldToScreenPoint(PositionOf(bar.target));
    // The offset is in canvas units, so the pixels are divided by the scale first and multiplied
    // back for the screen test: feet at 400, scale 2 and offset 30 give 230, tested as 460.
    const Vec2 point = feet / scale + unit.unitSettings->healthBarOffset;
    const bool visible = Screen::current().bounds().Contains(point * scale);

    ObjectOf(entity)->SetActive(visible);
    if (!visible) return;
    ObjectOf(entity)->Get<UiRect>()->setAnchoredPosition(point);
    bar.healthBarController->SetValue(Pips(unit.health, *unit.unitSettings), bar.target.isEnemy());
}

}  // namespace Game
