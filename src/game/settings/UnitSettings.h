// The tuning of one kind of unit. Angles are half-angles, in degrees, on either side of the facing.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SharedAssets.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"
#include "game/data/Resources.h"

namespace Game {

struct UnitSettings {
    std::string name{};  // of its file under assets/settings/units, which is also the name of its model
    AssetReference assetReference{};
    UnitType type = UnitType::Mele;
    bool isGeneral = false;
    int health = 0;
    int damage = 0;
    float speed = 0;
    float angularSpeed = 0;  // degrees a second
    float radius = 0;

    float attackRange = 0;  // an attack starts within this range and angle...
    float attackAngle = 0;
    float hitRange = 0;  // ...and lands within these
    float hitAngle = 0;
    float findTargetRange = 0;
    float attackDuration = 0;
    float hitTime = 0;
    float deathTime = 0;

    AssetReference hitEffectAssetReference{};
    float hitEffectDuration = 0;
    Vec3 hitEffectOffset{};

    AssetReference projectile{};
    float projectileHeightPerDistance = 0;
    float projectileBallisticHeightPerDistance = 0;  // the higher arc, over something in the way
    float projectileSpeed = 0;

    Resources droppingResources{};
    AssetReference deathEffectAssetReference{};
    float deathEffectDuration = 0;
    Vec3 deathEffectOffset{};

    Resources productionCost{};
    Vec2 healthBarOffset{};
    AssetReference healEffectAssetReference{};
    float healEffectDuration = 0;
    Vec3 healEffectOffset{};
    bool showHealthBar = false;
    int healthBarScale = 0;  // health for each pip of the bar; 0 means 1
    AssetReference reviveEffectAssetReference{};
    float reviveEffectDuration = 0;
    int difficulty = 0;  // its price in an endless wave's budget

    float attackUpgradeMultiplier = 0;
    float cooldownUpgradeMultiplier = 0;
    float healthUpgradeMultiplier = 0;
    float loyaltyUpgradeMultiplier = 0;
    float regenerationUpgradeMultiplier = 0;
    float speedUpgradeMultiplier = 0;

    float attackSoundsBaseVolume = 0;
    std::vector<AudioClipRef> attackSounds{};
    float missAttackSoundsBaseVolume = 0;
    std::vector<AudioClipRef> missAttackSounds{};
    float damageSoundsBaseVolume = 0;
    std::vector<AudioClipRef> damageSounds{};
    float deathSoundsBaseVolume = 0;
    std::vector<AudioClipRef> deathSounds{};

    bool isRanged() const { return type == UnitType::Archer || type == UnitType::Catapult; }
    bool isSiegeEngine() const { return type == UnitType::Ram || type == UnitType::Catapult; }
};

}  // namespace Game
