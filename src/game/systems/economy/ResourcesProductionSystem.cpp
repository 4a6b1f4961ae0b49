/*
 * Runs the timer of each producing building, adds its income to the level's stock and spawns one
 * fading icon per unit of that income. Produce pays the stock at once, so the icons are display
 * only and losing one costs the player nothing. CreateIcons makes them as entities, LaunchIcon
 * gives each its parent and tween, and AdvanceIcon then times them until they are destroyed.
 */
#include "game/systems/economy/ResourcesProductionSystem.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Buildings.h"
#include "game/utils/ShownObjects.h"

namespace Game {

ResourcesProductionSystem::ResourcesProductionSystem(GameContext& context, LevelData& levelData,
                                                     const GameSettings& gameSettings, Handle<UiRect> effectRoot)
    : _context(context),
      _levelData(levelData),
      _gameSettings(gameSettings),
      _effectRoot(effectRoot),
      _productionBuildingGroup(context.GetGroup(Standing(GameMatcher::ResourcesProduction))),
      _notInitedProductionEffectGroup(context.GetGroup(NotInited(GameMatcher::ProductionEffect))),
      _productionEffectGroup(context.GetGroup(Shown(GameMatcher::ProductionEffect))),
      _mainCamera(Camera::main()) {}

void ResourcesProductionSystem::Execute() {
    InitShownObjects(_notInitedProductionEffectGroup, [this](GameEntity icon) { LaunchIcon(icon); });
    for (GameEntity icon : _productionEffectGroup) AdvanceIcon(icon);
    for (GameEntity building : _productionBuildingGroup) Produce(building);
}

void ResourcesProductionSystem::LaunchIcon(GameEntity icon) const {
    ProductionEffect& effect = icon.productionEffect();
    // The building's canvas may be gone by the time the icon is set up. With no parent to rise
    // from, the icon is given up.
    if (!effect.root) return GiveUpObject(icon);

    SceneObject& object = *ObjectOf(icon);
    Image& image = *object.Get<Image>();
    object.SetParent(effect.root->object());
    object.setPosition(Vec3(effect.from, 0));
    image.setColor(kWhite);

    const float duration = _gameSettings.resourcesProductionEffectDuration;
    // Each icon adds its own offset to the shared move, so the icons of one payout keep their
    // spacing as they rise.
    const Vec3 end(_gameSettings.resourcesProductionEffectMove + effect.offset, 0);
    effect.sequence = Tween::Sequence()
                          .Insert(0, TweenLocalMove(object, end, duration))
                          .Insert(0, TweenColor(image, kWhite.WithAlpha(0), duration));
}

void ResourcesProductionSystem::AdvanceIcon(GameEntity icon) const {
    ProductionEffect& effect = icon.productionEffect();
    AdvanceTimedEffect(icon, effect.timer, _gameSettings.resourcesProductionEffectDuration);
    // The tween is brought to its end along with the icon, so that it does not go on driving an
    // object that is being destroyed.
    if (IsDestroying(icon)) effect.sequence.Complete();
}

void ResourcesProductionSystem::Produce(GameEntity building) {
    const auto& entry = *LevelEntry(building, BuildingSettingsOf(building).resourcesProductions);
    float& timer = building.resourcesProduction().timer;
    timer += DeltaTime();
    if (timer < entry.time) return;
    // Taking the period off instead of zeroing the timer keeps the overshoot: with a period of 2
    // and a timer of 2.1, the next period starts at 0.1. One run pays one period at most.
    timer -= entry.time;
    _levelData.resources += entry.production;
    CreateIcons(building, entry.production);
}

void ResourcesProductionSystem::CreateIcons(GameEntity building, const Resources& income) {
    const BuildingController& controller = ControllerOf(building);
    const Vec2 origin(_mainCamera->WorldToScreenPoint(controller.object().position()));
    const Vec2 canvasScale(_effectRoot->object().scale());
    const Vec2 step = _gameSettings.resourcesProductionEffectMultipleIconsOffset;
    const auto amounts = income.amounts();

    int count = 0;
    for (const int amount : amounts) count += std::max(amount, 0);
    // Half the row's length is taken back to centre it roughly: 3 units with a step of 10 stand at
    // -15, -5 and 5 from the start offset. Negative amounts count as 0, as the loop below makes no
    // icons for them.
    Vec2 offset = _gameSettings.resourcesProductionEffectStartOffset - step * (static_cast<float>(count) / 2);
    for (std::size_t kind = 0; kind < amounts.size(); ++kind) {
        // The offset runs on from one kind to the next, so different resources share a single row
        // without overlapping.
        for (int unit = 0; unit < amounts[kind]; ++unit, offset += step) {
            CreateShownEntity(_context, _gameSettings.resourcesIcons[kind])
                .AddProductionEffect(origin + offset * canvasScale, offset, controller.canvasRoot(), 0.0f, Tween());
        }
    }
}

}  // namespace Game
