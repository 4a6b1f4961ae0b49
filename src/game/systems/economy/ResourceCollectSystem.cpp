/*
 * Turns resources lying near the hero into icons that fly across the screen to the gold counter,
 * and adds the gold when an icon arrives. Each frame first readies new objects and launches new
 * icons, then pays those whose flight is over, and lastly looks for resources within the hero's
 * reach. An icon made in that last step is therefore launched in a later frame.
 */
#include "game/systems/economy/ResourceCollectSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/controllers/hud/ResourcesPanelController.h"
#include "game/utils/ShownObjects.h"
#include "game/utils/Sounds.h"

namespace Game {

ResourceCollectSystem::ResourceCollectSystem(Contexts& contexts, LevelData& levelData, const GameSettings& gameSettings,
                                             Handle<ResourcesPanelController> resourcesPanelController,
                                             Handle<UiRect> effectRoot)
    : _contexts(contexts),
      _levelData(levelData),
      _gameSettings(gameSettings),
      _resourcesPanelController(resourcesPanelController),
      _notInitedResourceGroup(contexts.game.GetGroup(NotInited(GameMatcher::Resource))),
      _resourceGroup(contexts.game.GetGroup(Shown(GameMatcher::Resource))),
      _notInitedResourceCollectingEffectGroup(contexts.game.GetGroup(NotInited(GameMatcher::CollectingEffect))),
      _resourceCollectingEffectGroup(contexts.game.GetGroup(Shown(GameMatcher::CollectingEffect))),
      _effectRoot(effectRoot),
      _mainCamera(Camera::main()) {}

void ResourceCollectSystem::Execute() {
    InitShownObjects(_notInitedResourceGroup);
    InitShownObjects(_notInitedResourceCollectingEffectGroup, [this](GameEntity icon) { LaunchIcon(icon); });
    PayArrivedIcons();
    const GameEntity hero = _contexts.game.heroEntity();
    // There may be no hero, or one whose object is not ready, so this is tested before his
    // position is read.
    if (hero && hero.isInited() && !hero.hasDeath() && ObjectOf(hero)) PickUpAround(hero);
}

void ResourceCollectSystem::LaunchIcon(GameEntity icon) const {
    CollectingEffect& effect = icon.collectingEffect();
    SceneObject& object = *ObjectOf(icon);
    UiRect& rect = *object.Get<UiRect>();
    // The icon goes under the effect root before it is placed, because both ends of its flight are
    // given in that root's units.
    object.SetParent(_effectRoot->object());
    object.Get<Image>()->setColor(kWhite);
    rect.setAnchoredPosition(effect.from);
    // The speed is constant, so a longer way takes longer: 300 units at 600 take 0.5.
    const float duration = glm::distance(effect.from, effect.to) / _gameSettings.resourcesCollectEffectSpeed;
    effect.tweener = TweenAnchoredMove(rect, effect.to, duration).SetEase(Ease::InOutQuad);
}

void ResourceCollectSystem::PayArrivedIcons() {
    for (GameEntity icon : _resourceCollectingEffectGroup) {
        // An icon already given up is no longer displayed, so it is skipped and its gold is not
        // counted twice.
        if (icon.collectingEffect().tweener.active() || !IsDisplaying(icon)) continue;
        GiveUpObject(icon);
        // Each icon is worth 1 gold, and this is the only place here where the stock grows.
        if (icon.isGold()) _levelData.resources += {.gold = 1};
    }
}

void ResourceCollectSystem::PickUpAround(GameEntity hero) {
    const Vec3 position = PositionOf(hero);
    const float sqrRange = Square(_gameSettings.resourcesCollectRange);
    for (GameEntity coin : _resourceGroup) {
        if (IsDisplaying(coin) && SqrDistance(position, PositionOf(coin)) <= sqrRange) PickUp(coin);
    }
}

void ResourceCollectSystem::PickUp(GameEntity coin) {
    // Given up at once, so that the same coin is not picked up again while its icon is in flight.
    GiveUpObject(coin);
    if (coin.isGold()) {
        // Both ends are found in screen pixels and divided by the canvas scale: at a scale of 2,
        // pixel 600 becomes 300.
        const Vec2 canvasScale(_effectRoot->object().scale());
        const Vec2 from = Vec2(_mainCamera->WorldToScreenPoint(PositionOf(coin))) / canvasScale;
        const Vec2 to = _resourcesPanelController->goldIconPosition() / canvasScale;
        GameEntity icon = CreateShownEntity(_contexts.game, _gameSettings.resourcesIcons.front());
        // The tween is empty until LaunchIcon replaces it with the real flight.
        icon.AddCollectingEffect(Tween(), from, to);
        icon.setGold(true);
    }
    RequestSound(_contexts.game, _gameSettings.resourceCollectSound, _gameSettings.resourceCollectSoundBaseVolume);
}

}  // namespace Game
