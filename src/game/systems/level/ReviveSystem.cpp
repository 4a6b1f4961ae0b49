/*
 * Answers a revive request by bringing the hero and the castle back to full strength, killing the
 * enemies near either of them and showing effects with a sound. The request entity itself is left
 * for GameCleanupSystem to destroy. Clearing the game-over timer is what lets GameOverSystem
 * unfreeze the clock and hide its pop-ups on its next run.
 */
#include "game/systems/level/ReviveSystem.h"

#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Buildings.h"
#include "game/utils/Fighters.h"
#include "game/utils/Hits.h"
#include "game/utils/Sounds.h"
#include "game/utils/Upgrades.h"

namespace Game {
namespace {

void RestoreHero(GameEntity hero) {
    // The hero may be alive, since the fall of the castle also loses a level.
    if (hero.hasDeath()) hero.RemoveDeath();
    hero.unit().health = FullHealth(hero);
}

// A fallen castle comes back without its upgrade.
void RestoreCastle(GameEntity castle) {
    Building& building = castle.building();
    if (!castle.isConstructed()) {
        castle.setConstructed(true);
        building.setLevel(BuildingLevel::Constructed);
    }
    // Structure, repairs and destruction count are reset even for a castle that still stands, and
    // the controller is told the full share, 1.
    building.structure = building.structureMax;
    building.repairsCount = 0;
    building.destructedCount = 0;
    building.buildingController->UpdateStructure(1);
}

}  // namespace

// The ranges are squared once here, so each enemy can be tested by squared distance without a
// root: a range of 5 is compared as 25.
ReviveSystem::ReviveSystem(GameContext& context, const GameSettings& gameSettings, LevelData& levelData)
    : ReactiveSystem(context, GameMatcher::Revive),
      _context(context),
      _gameSettings(gameSettings),
      _levelData(levelData),
      _heroGroup(context.GetGroup(Shown(GameMatcher::Hero).AllOf(GameMatcher::Move))),
      _castleGroup(context.GetGroup(kBuildings.AllOf(GameMatcher::Castle))),
      _enemyGroup(context.GetGroup(kLivingEnemies)),
      _reviveKillEnemiesAroundHeroSqrRange(Square(gameSettings.reviveKillEnemiesAroundHeroRange)),
      _reviveKillEnemiesAroundCastleSqrRange(Square(gameSettings.reviveKillEnemiesAroundCastleRange)) {}

bool ReviveSystem::Filter(GameEntity entity) const {
    return entity.isRevive();
}

// The entities passed in are not looked at, so several requests collected together still make one
// revival.
void ReviveSystem::Execute(std::span<const GameEntity>) {
    _levelData.gameOverTimer = 0;
    const GameEntity hero = _heroGroup.GetSingleEntity();
    const GameEntity castle = _castleGroup.GetSingleEntity();
    if (!hero || !castle) return;  // the level is being left

    RestoreHero(hero);
    RestoreCastle(castle);
    // The castle's position is taken from its controller's object and serves both the kill range
    // and the effect.
    const Vec3 castlePosition = ControllerOf(castle).object().position();
    KillEnemiesAround(PositionOf(hero), castlePosition);
    ShowEffectOn(hero);
    ShowEffect(_gameSettings.castleReviveEffectAssetReference, _gameSettings.castleReviveEffectDuration,
               castlePosition);
    RequestSound(_context, _gameSettings.reviveSound, _gameSettings.reviveSoundBaseVolume);
}

void ReviveSystem::KillEnemiesAround(Vec3 heroPosition, Vec3 castlePosition) {
    for (GameEntity enemy : _enemyGroup) {
        const Vec3 position = PositionOf(enemy);
        // Being near one of the two is enough, and an enemy near both is hit once. An enemy
        // exactly at the range is spared.
        if (SqrDistance(position, heroPosition) < _reviveKillEnemiesAroundHeroSqrRange ||
            SqrDistance(position, castlePosition) < _reviveKillEnemiesAroundCastleSqrRange) {
            // The hit equals the enemy's remaining health, so it dies as from any other hit
            // instead of being removed here.
            QueueHit(enemy, enemy.unit().health);
            ShowEffectOn(enemy);
        }
    }
}

void ReviveSystem::ShowEffectOn(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    ShowEffect(settings.reviveEffectAssetReference, settings.reviveEffectDuration, PositionOf(unit));
}

// Each effect is an entity of its own that holds its duration, placed where the unit or castle is
// now; it does not follow them.
void ReviveSystem::ShowEffect(const AssetReference& asset, float duration, Vec3 position) {
    CreateShownEntity(_context, asset, position).AddReviveEffect({.duration = duration});
}

}  // namespace Game
