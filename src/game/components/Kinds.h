// The one table of the component kinds of each context, in the order of their indices. The lookups, the entities'
// operations and the matchers all follow from it: a new kind needs its line here and, unless it is a flag, its record.
#pragma once

// clang-format off
#define GAME_KINDS(DATA, FLAG) \
    DATA(AddressablesAsset, addressablesAsset) \
    DATA(Animator, animator) \
    FLAG(Archery) \
    DATA(Arrow, arrow) \
    DATA(Attack, attack) \
    FLAG(Banner) \
    FLAG(Barack) \
    DATA(Building, building) \
    FLAG(BuildingFlag) \
    FLAG(Castle) \
    DATA(CollectingEffect, collectingEffect) \
    FLAG(Constructed) \
    DATA(Construction, construction) \
    DATA(Damage, damage) \
    DATA(Death, death) \
    DATA(DeathEffect, deathEffect) \
    DATA(EndlessEnemySpawner, endlessEnemySpawner) \
    FLAG(Enemy) \
    DATA(EnemySpawner, enemySpawner) \
    FLAG(Farm) \
    DATA(Gate, gate) \
    FLAG(General) \
    FLAG(Gold) \
    DATA(Heal, heal) \
    DATA(HealEffect, healEffect) \
    DATA(HealthBar, healthBar) \
    DATA(HealZone, healZone) \
    DATA(Hero, hero) \
    DATA(HitEffect, hitEffect) \
    FLAG(Inited) \
    DATA(Level, level) \
    FLAG(LumberMill) \
    FLAG(Mine) \
    DATA(Move, move) \
    DATA(ProductionEffect, productionEffect) \
    FLAG(Resource) \
    DATA(ResourcesProduction, resourcesProduction) \
    FLAG(Revive) \
    DATA(ReviveEffect, reviveEffect) \
    DATA(SoldierProduction, soldierProduction) \
    DATA(SoundEffect, soundEffect) \
    FLAG(Tower) \
    DATA(TrackArrow, trackArrow) \
    DATA(Unit, unit) \
    DATA(UpdateBuildingFlags, updateBuildingFlags) \
    FLAG(Upgraded) \
    DATA(Upgrading, upgrading) \
    FLAG(Wall)

#define INPUT_KINDS(DATA, FLAG) \
    DATA(JoystickPosition, joystickPosition)

#define RENDERING_KINDS(DATA, FLAG) \
    DATA(MainCamera, mainCamera)
// clang-format on
