/*
 * Runs the death timer of each dead unit and, when it reaches the unit's death time, leaves the
 * effect and the coins where the unit lies. After that, units other than the hero give up their
 * object.
 */
#include "game/systems/units/UnitDeathSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/utils/Fighters.h"

namespace Game {

UnitDeathSystem::UnitDeathSystem(GameContext& context, const GameSettings& gameSettings)
    : _context(context),
      _gameSettings(gameSettings),
      _unitGroup(
          context.GetGroup(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::AddressablesAsset, GameMatcher::Death))) {
}

void UnitDeathSystem::Execute() {
    for (GameEntity unit : _unitGroup) {
        const float deathTime = UnitSettingsOf(unit).deathTime;
        float& timer = unit.death().timer;
        // A finished timer is passed over, so the end comes once, even for the hero, who keeps its
        // object and may stay in the group.
        if (timer >= deathTime) continue;
        timer += DeltaTime();
        if (timer >= deathTime) End(unit);
    }
}

void UnitDeathSystem::End(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    AddDeathEffect(settings, PositionOf(unit));
    SpawnResources(settings.droppingResources, PositionOf(unit));
    if (!unit.hasHero()) GiveUpObject(unit);
}

void UnitDeathSystem::AddDeathEffect(const UnitSettings& unitSettings, Vec3 position) {
    // An empty reference means that the unit has no death effect.
    if (unitSettings.deathEffectAssetReference.empty()) return;
    CreateShownEntity(_context, unitSettings.deathEffectAssetReference, position + unitSettings.deathEffectOffset)
        .AddDeathEffect({.duration = unitSettings.deathEffectDuration});
}

void UnitDeathSystem::SpawnResources(const Resources& resources, Vec3 position) {
    // Integer division rounds the lower bound down: 5 gold gives the bounds 2 and 6. Each coin is
    // an entity of its own.
    const int coins = Random::current().Range(resources.gold / 2, resources.gold + 1);
    for (int i = 0; i < coins; ++i) {
        const GameEntity coin = CreateShownEntity(_context, _gameSettings.resourcesAssets.at(0), position);
        coin.setResource(true);
        coin.setGold(true);
    }
}

}  // namespace Game
