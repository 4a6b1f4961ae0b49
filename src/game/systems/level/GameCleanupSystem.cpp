#include "game/systems/level/GameCleanupSystem.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/data/Scenes.h"
#include "game/managers/LevelManager.h"
#include "game/utils/ShownObjects.h"

namespace Game {
namespace {

// The entities that end with their object, whether or not it ever showed.
constexpr Matcher kReleased =
    GameMatcher::AnyOf(GameMatcher::Unit, GameMatcher::HitEffect, GameMatcher::DeathEffect, GameMatcher::Arrow,
                       GameMatcher::TrackArrow, GameMatcher::Resource, GameMatcher::CollectingEffect,
                       GameMatcher::ProductionEffect, GameMatcher::HealthBar, GameMatcher::HealEffect,
                       GameMatcher::Banner, GameMatcher::ReviveEffect)
        .NoneOf(GameMatcher::AddressablesAsset);

void DestroyAll(const GameGroup& group) {
    for (GameEntity entity : group) entity.Destroy();
}

void Release(GameEntity entity) {
    const LoadHandle load = entity.addressablesAsset().operationHandle;
    if (load.valid()) {
        load.Release();  // which takes the component off
    } else {
        entity.RemoveAddressablesAsset();  // given up before its load began
    }
}

}  // namespace

GameCleanupSystem::GameCleanupSystem(GameContext& context)
    : _context(context),
      _attackingUnitGroup(context.GetGroup(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::Attack))),
      _damagedGroup(context.GetGroup(GameMatcher::Damage)),
      _addressablesAssetGroup(context.GetGroup(GameMatcher::AddressablesAsset)),
      _releasedGroup(context.GetGroup(kReleased)),
      _playedSoundGroup(context.GetGroup(GameMatcher::AllOf(GameMatcher::SoundEffect, GameMatcher::Inited))),
      _requestGroup(context.GetGroup(GameMatcher::AnyOf(GameMatcher::UpdateBuildingFlags, GameMatcher::Revive))) {}

void GameCleanupSystem::Cleanup() {
    // The level and the hero are given up only by leaving, or because they failed to load; no game is without them.
    if (IsDestroying(_context.levelEntity()) || IsDestroying(_context.heroEntity())) {
        LevelManager::instance->UnloadLevel();
    }
    if (LevelManager::instance->leaving()) {
        Leave();
        return;
    }
    DropOneFrameData();
    DestroyFinishedEntities();
    ReleaseGivenUpObjects();
}

void GameCleanupSystem::DropOneFrameData() {
    for (GameEntity unit : _attackingUnitGroup) {
        if (unit.attack().timer >= unit.attack().duration) unit.RemoveAttack();
    }
    for (GameEntity victim : _damagedGroup) victim.RemoveDamage();
}

void GameCleanupSystem::DestroyFinishedEntities() {
    DestroyAll(_releasedGroup);
    DestroyAll(_playedSoundGroup);
    DestroyAll(_requestGroup);
}

void GameCleanupSystem::ReleaseGivenUpObjects() {
    for (GameEntity entity : _addressablesAssetGroup) {
        if (IsDestroying(entity)) Release(entity);
    }
}

// The first pass tears the level down, and a restart begins the next one before the second. If none has begun, the
// second pass drops whatever was asked for in between and leaves the scene.
void GameCleanupSystem::Leave() {
    const bool tornDown = !_context.hasLevel();
    TearDownLevel();
    if (tornDown) Scene::current().Load(Scenes::kMainMenu);
}

// Objects that are still loading are called off rather than awaited, so leaving always ends.
void GameCleanupSystem::TearDownLevel() {
    Tweens::current().CompleteAll();
    for (GameEntity entity : _addressablesAssetGroup) {
        if (!entity.hasLevel()) Release(entity);
    }
    if (const GameEntity level = _context.levelEntity(); level.hasAddressablesAsset()) Release(level);
    _context.DestroyAllEntities();
}

}  // namespace Game
