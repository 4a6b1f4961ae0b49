/*
 * Registers a builder for each level of the campaign under the address that the game settings give
 * for its id. When it runs, the builder makes the terrain from the level's map and adds the
 * landscape, the ground and the buildings. It ends with the enemy spawner, or with the heal ring
 * if the level has no waves.
 */
#include "content/prefabs/LevelPrefabs.h"

#include "content/Catalog.h"
#include "content/levels/Landscape.h"
#include "content/levels/WalkableGround.h"
#include "content/prefabs/BuildingBody.h"
#include "content/prefabs/BuildingPrefab.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/ModelRenderer.h"
#include "game/controllers/battle/EnemySpawnerController.h"
#include "game/managers/TutorialManager.h"

namespace content {
namespace {

void AddGround(SceneObject& root, const Terrain& terrain, const LevelLayout& level) {
    NavLayout layout = WalkableGround(terrain);
    for (const Plot& plot : level.plots) MarkAreas(layout, plot);
    SceneObject& ground = root.AddChild("Ground");
    // The collider has to be given its ground before the next line moves the layout away, and the
    // plots must be marked before both.
    ground.Add<TerrainCollider>(layout.ground);
    ground.Add<NavSurface>(std::move(layout));
}

void AddSpawner(SceneObject& root, const Terrain& terrain, const LevelLayout& level) {
    SceneObject& spawner = root.AddChild("Spawner");
    // Each road's spawn point becomes a child named after the road. The waves below find theirs by
    // that name, so these children must exist first and the names must tell the roads apart.
    for (const Road& road : level.map->roads) {
        spawner.AddChild(road.name).setPosition(terrain.FootAt(road.spawnPoint()));
    }
    EnemySpawnerControllerFields fields{._spawnRange = Road::kSpawnRange, ._showTimer = true};
    for (const WaveLayout& wave : level.waves) {
        fields._enemyWaves.push_back({.units = wave.units,
                                      .spawnPoint = spawner.Find(wave.road->name),
                                      .spawnDelay = wave.spawnDelay,
                                      .startTime = wave.startTime});
    }
    spawner.Add<EnemySpawnerController>(std::move(fields));
}

// The ring by which the tutorial shows how far the castle heals.
void AddHealZone(SceneObject& root, const Catalog& catalog, const Terrain& terrain) {
    constexpr float kClearOfTheGrass = 0.15f;
    // This takes the first heal zone, so the castle's settings need at least one.
    const float radius = catalog.building(BuildingType::Castle).healZones.at(0);
    SceneObject& ring = root.AddChild(std::string(TutorialManager::kHealZoneName));
    ring.setPosition(terrain.FootAt(terrain.map().castle) + kUp * kClearOfTheGrass);
    // The radius serves directly as the scale, which fits a model whose ring has a radius of 1. A
    // radius of 6 widens it six times and leaves its height as it is.
    ring.setLocalScale({radius, 1, radius});
    ring.Add<ModelRenderer>(catalog.art.model("props/heal_zone"));
}

void BuildLevel(SceneObject& root, const Catalog& catalog, const LevelLayout& level) {
    const Terrain terrain(*level.map);
    AddLandscape(root, catalog, level);
    AddGround(root, terrain, level);
    for (const Plot& plot : level.plots) {
        AddBuilding(root, catalog, plot, terrain.FoundationHeightAt(plot.position));
    }
    if (level.waves.empty()) {
        AddHealZone(root, catalog, terrain);
    } else {
        AddSpawner(root, terrain, level);
    }
}

}  // namespace

void RegisterLevelPrefabs(const Catalog& catalog) {
    for (const LevelLayout& level : catalog.campaign.levels) {
        // The closure refers to the catalog and to the level inside it without copying them, so
        // both must stay in place for as long as the level can be loaded.
        Assets::current().Register(catalog.game.levels.at(level.id).address,
                                   [&](SceneObject& root) { BuildLevel(root, catalog, level); });
    }
}

}  // namespace content
