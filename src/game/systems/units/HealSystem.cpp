/*
 * Counts down a timer on each living hero or general and, when it runs below zero inside a zone,
 * adds one health point with an effect and a sound. Health, zone and upgrade level are looked at
 * only when the timer has run out. The effects run apart from the healing: they follow their
 * target until their own timer ends or the target is gone.
 */
#include "game/systems/units/HealSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Buildings.h"
#include "game/utils/Fighters.h"
#include "game/utils/Sounds.h"
#include "game/utils/Upgrades.h"

namespace Game {

HealSystem::HealSystem(GameContext& context, const GameSettings& gameSettings)
    : _context(context),
      _gameSettings(gameSettings),
      _healZoneGroup(
          context.GetGroup(GameMatcher::AllOf(GameMatcher::HealZone, GameMatcher::Constructed, GameMatcher::Inited))),
      _healGroup(context.GetGroup(Shown(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::Heal))
                                      .AnyOf(GameMatcher::Hero, GameMatcher::General)
                                      .NoneOf(GameMatcher::Death))),
      _notInitedHealEffectGroup(context.GetGroup(NotInited(GameMatcher::HealEffect))),
      _healEffectGroup(context.GetGroup(Shown(GameMatcher::HealEffect))) {}

void HealSystem::Execute() {
    InitShownObjects(_notInitedHealEffectGroup);
    FollowTargets();
    for (GameEntity unit : _healGroup) Tend(unit);
}

void HealSystem::FollowTargets() {
    for (GameEntity entity : _healEffectGroup) {
        HealEffect& effect = entity.healEffect();
        if (effect.target) ObjectOf(entity)->setPosition(effect.target->position() + effect.offset);
        effect.timer -= DeltaTime();
        if (effect.timer < 0 || !effect.target) GiveUpObject(entity);
    }
}

void HealSystem::Tend(GameEntity unit) {
    float& timer = unit.heal().timer;
    timer -= DeltaTime();
    if (timer >= 0) return;

    if (unit.unit().health >= FullHealth(unit)) {
        // A unit at full health starts a whole delay afresh, so a wound taken meanwhile waits for
        // the rest of it.
        timer = GetHealDelay(unit);
    } else if (IsInHealZone(unit)) {
        // With a delay of 0.5, a timer at -0.02 goes to 0.48.
        timer += GetHealDelay(unit);  // keeps the overshoot, so that the rate does not depend on the frame
        HealOnePoint(unit);
    } else {
        // From zero the next frame step already goes below it, so the first point comes as soon as
        // the unit is in a zone, and time spent outside builds up no debt.
        timer = 0;
    }
}

void HealSystem::HealOnePoint(GameEntity unit) {
    ++unit.unit().health;
    const UnitSettings& settings = UnitSettingsOf(unit);
    CreateShownEntity(_context, settings.healEffectAssetReference, PositionOf(unit))
        .AddHealEffect(ObjectOf(unit), settings.healEffectOffset, settings.healEffectDuration);
    RequestSound(_context, _gameSettings.healSound, _gameSettings.healSoundBaseVolume, ObjectOf(unit));
}

bool HealSystem::IsInHealZone(GameEntity unit) const {
    return std::ranges::any_of(_healZoneGroup, [position = PositionOf(unit)](GameEntity zone) {
        const Vec3 center = ControllerOf(zone).object().position();
        return SqrDistance(center, position) <= zone.healZone().sqrRange;
    });
}

float HealSystem::GetHealDelay(GameEntity unit) const {
    const auto level = static_cast<float>(UpgradeLevel(unit, UpgradeType::Regeneration));
    // A multiplier of 0.8 at level 2 turns a base delay of 0.5 into 0.32; level 0 leaves it as it
    // is.
    return _gameSettings.healBaseDelay * std::pow(UnitSettingsOf(unit).regenerationUpgradeMultiplier, level);
}

}  // namespace Game
