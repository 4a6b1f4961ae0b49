// Which fields each settings record has in its file. They are spelt there as they are in the code.
#pragma once

#include "content/Catalog.h"

namespace content {

// FIELD(gold) becomes visit("gold", record.gold), so one word serves as both the key in the file
// and the member it fills. Renaming a member therefore renames its key, and the files must change
// with it. The macro works only where the parameters are called `record` and `visit`.
#define FIELD(name) visit(#name, record.name)

// The overloads are told apart by the type of the record, which lets a visitor meet a member that
// is itself a record and call VisitFields again on it. The member is passed by reference, so the
// visitor can write to it. A buildCost, for one, is read through this overload.
void VisitFields(Resources& record, auto visit) {
    FIELD(gold);
    FIELD(food);
    FIELD(wood);
    FIELD(stone);
}

// `name` is left out on purpose of this list: SettingsLoader sets it from the file's stem before
// the fields are read. A member that is not listed here keeps its default, whatever the file says.
void VisitFields(UnitSettings& record, auto visit) {
    FIELD(assetReference);
    FIELD(type);
    FIELD(isGeneral);
    FIELD(health);
    FIELD(damage);
    FIELD(speed);
    FIELD(angularSpeed);
    FIELD(radius);
    FIELD(attackRange);
    FIELD(attackAngle);
    FIELD(hitRange);
    FIELD(hitAngle);
    FIELD(findTargetRange);
    FIELD(attackDuration);
    // Read on its own like the rest, then compared with attackDuration by the rules, so the order
    // of the two here does not matter.
    FIELD(hitTime);
    FIELD(deathTime);
    FIELD(hitEffectAssetReference);
    FIELD(hitEffectDuration);
    FIELD(hitEffectOffset);
    FIELD(projectile);
    FIELD(projectileHeightPerDistance);
    FIELD(projectileBallisticHeightPerDistance);
    FIELD(projectileSpeed);
    FIELD(droppingResources);
    FIELD(deathEffectAssetReference);
    FIELD(deathEffectDuration);
    FIELD(deathEffectOffset);
    FIELD(productionCost);
    FIELD(healthBarOffset);
    FIELD(healEffectAssetReference);
    FIELD(healEffectDuration);
    FIELD(healEffectOffset);
    FIELD(showHealthBar);
    FIELD(healthBarScale);
    FIELD(reviveEffectAssetReference);
    FIELD(reviveEffectDuration);
    // Left out, it stays 0, and the rules then do not count the unit as an enemy.
    FIELD(difficulty);
    FIELD(attackUpgradeMultiplier);
    // For a general, this times the maxLevel of general_upgrades must stay below the time that the
    // castle takes to hire it.
    FIELD(cooldownUpgradeMultiplier);
    FIELD(healthUpgradeMultiplier);
    FIELD(loyaltyUpgradeMultiplier);
    FIELD(regenerationUpgradeMultiplier);
    FIELD(speedUpgradeMultiplier);
    FIELD(attackSoundsBaseVolume);
    FIELD(attackSounds);
    FIELD(missAttackSoundsBaseVolume);
    FIELD(missAttackSounds);
    FIELD(damageSoundsBaseVolume);
    FIELD(damageSounds);
    FIELD(deathSoundsBaseVolume);
    FIELD(deathSounds);
}

// Describes one entry of a building's buildingAttackSettings list, not a file of its own.
void VisitFields(BuildingAttackSettings& record, auto visit) {
    FIELD(projectile);
    FIELD(projectileHeightPerDistance);
    FIELD(projectileSpeed);
    FIELD(damage);
    FIELD(attackRange);
    FIELD(attackMinRange);
    FIELD(attackDelay);
    FIELD(offset);
}

void VisitFields(SoldierProductionSettings& record, auto visit) {
    // A unit's name in the file but a pointer in the record, so the units must be in the catalog
    // before a building is read.
    FIELD(unitSettings);
    FIELD(duration);
}

void VisitFields(BuildingSettings::ResourcesProduction& record, auto visit) {
    // A record within a record: an entry that gives only gold leaves food, wood and stone at 0.
    FIELD(production);
    FIELD(time);
}

void VisitFields(BuildingSettings& record, auto visit) {
    FIELD(buildCost);
    FIELD(upgradeCost);
    // Two numbers, the first for the built and the second for the upgraded building.
    FIELD(structure);
    // The order counts for the castle: it must match the generals of the game settings.
    FIELD(soldierProductionSettings);
    FIELD(buildingAttackSettings);
    FIELD(resourcesProductions);
    FIELD(healZones);
    FIELD(repairCoefficient);
    FIELD(additionalSoldiersOnUpgrade);
    FIELD(containFlags);
    FIELD(constructionSoundBaseVolume);
    FIELD(constructionSound);
    FIELD(constructedSoundBaseVolume);
    FIELD(constructedSound);
    FIELD(upgradingSoundBaseVolume);
    FIELD(upgradingSound);
    FIELD(upgradedSoundBaseVolume);
    FIELD(upgradedSound);
    FIELD(repairSoundBaseVolume);
    FIELD(repairSound);
    FIELD(destructionSoundBaseVolume);
    FIELD(destructionSound);
    FIELD(attackSoundsBaseVolume);
    FIELD(attackSound);
}

// The flags, the unlocks and the hero's move filter also belong to this record, but LoadRest fills
// them from files of their own. Listing them here would make game.yaml accept them as well.
void VisitFields(GameSettings& record, auto visit) {
    // The first hero needs no price, and the unlock list must follow the order of the others. The
    // same goes for the generals.
    FIELD(heroes);
    FIELD(generals);
    FIELD(constructionWaitingTime);
    FIELD(upgradingWaitingTime);
    FIELD(soldiersFollowingDistance);
    FIELD(unitStayCarvingTime);
    FIELD(unitRemoveCarvingDelay);
    FIELD(enemyTrackArrowAsset);
    FIELD(resourcesAssets);
    FIELD(resourcesIcons);
    FIELD(startedResources);
    FIELD(resourcesCollectRange);
    FIELD(resourcesCollectEffectSpeed);
    FIELD(resourcesProductionEffectDuration);
    FIELD(resourcesProductionEffectStartOffset);
    FIELD(resourcesProductionEffectMove);
    FIELD(resourcesProductionEffectMultipleIconsOffset);
    FIELD(maxSoldiersCount);
    FIELD(maxGeneralsCount);
    FIELD(healthBarAsset);
    FIELD(showEnemyWaveTimerMaxValue);
    FIELD(gameOverDaley);
    FIELD(healBaseDelay);
    FIELD(bannerAsset);
    FIELD(bannerVfxAsset);
    FIELD(bannerFxDelay);
    FIELD(bannerFxDuration);
    FIELD(goldPerStar);
    FIELD(reviveDiamondsCost);
    FIELD(reviveKillEnemiesAroundHeroRange);
    FIELD(reviveKillEnemiesAroundCastleRange);
    FIELD(castleReviveEffectAssetReference);
    FIELD(castleReviveEffectDuration);
    FIELD(musicSwitchTime);
    FIELD(resourceCollectSoundBaseVolume);
    FIELD(resourceCollectSound);
    FIELD(healSoundBaseVolume);
    FIELD(healSound);
    FIELD(enemyWaveSoundBaseVolume);
    FIELD(enemyWaveSound);
    FIELD(bannerSoundBaseVolume);
    FIELD(bannerSound);
    FIELD(reviveSoundBaseVolume);
    FIELD(reviveSound);
}

// Serves both rewards and miniRewards, whose entries must be in rising order of time.
void VisitFields(EndlessModeSettings::Reward& record, auto visit) {
    FIELD(time);
    FIELD(currencyType);
    FIELD(value);
}

void VisitFields(EndlessModeSettings& record, auto visit) {
    FIELD(levels);
    FIELD(rewards);
    FIELD(miniRewards);
    FIELD(enemies);
    FIELD(startDifficulty);
    FIELD(addDifficultyPerWave);
    FIELD(waveDelay);
}

void VisitFields(ChapterRewardsSettings::Reward& record, auto visit) {
    FIELD(stars);
    // An enumeration, given in the file by the name of its value.
    FIELD(currencyType);
    FIELD(value);
}

void VisitFields(ChapterRewardsSettings& record, auto visit) {
    FIELD(rewards);
}

void VisitFields(DailyRewardsSettings::Reward& record, auto visit) {
    FIELD(currencyType);
    FIELD(value);
}

void VisitFields(DailyRewardsSettings& record, auto visit) {
    FIELD(rewards);
}

void VisitFields(FlagsSettings::Flag& record, auto visit) {
    FIELD(offset);
    FIELD(currencyType);
    FIELD(cost);
}

void VisitFields(FlagsSettings& record, auto visit) {
    FIELD(texture);
    FIELD(flags);
}

// One entry prices one card. The rules match entries to cards by position, so moving an entry
// means moving its card too.
void VisitFields(UnitsUnlockSettings::UnitUnlock& record, auto visit) {
    FIELD(unitSettings);
    FIELD(currencyType);
    FIELD(cost);
}

void VisitFields(UnitsUnlockSettings& record, auto visit) {
    FIELD(unitUnlocks);
}

// Used for two files, the heroes' upgrades and the generals', so a field added here is accepted in
// both.
void VisitFields(UpgradeSettings& record, auto visit) {
    FIELD(maxLevel);
    FIELD(baseCost);
    FIELD(costMultiplier);
    FIELD(availableUpgrades);
}

void VisitFields(RenderingSettings& record, auto visit) {
    FIELD(cameraPosition);
}

void VisitFields(HeroMoveDataFilterSettings::Condition& record, auto visit) {
    FIELD(inValue);
    FIELD(outValue);
    FIELD(oneMinusRange);
    // Its points must be in rising order of x, and the rules refuse a curve without points.
    FIELD(curve);
}

void VisitFields(HeroMoveDataFilterSettings& record, auto visit) {
    FIELD(conditions);
}

#undef FIELD

}  // namespace content
