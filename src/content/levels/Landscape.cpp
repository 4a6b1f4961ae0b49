/*
 * Turns a level's map into one `Scenery` of still models, then hangs it on a scene object together
 * with the land's light and weather. `BuildLandscape` makes the terrain first, since the ground
 * mesh and the helpers take heights and places from it, and the helpers add their models to the
 * same `Scenery`. `AddLandscape` wraps that result in a renderer.
 */
#include "content/levels/Landscape.h"

#include <fmt/core.h>

#include "content/Catalog.h"
#include "content/levels/GroundMesh.h"
#include "content/levels/Planter.h"
#include "engine/render/Daylight.h"
#include "engine/render/SceneryRenderer.h"
#include "engine/render/Weather.h"
#include "engine/scene/SceneObject.h"

namespace content {

namespace {

// Width and length of the unscaled model, by which `AddBridges` divides. A bridge 12 m long is
// stretched by 5.5 / 5 = 1.1 across and by 12 / 8 = 1.5 along.
constexpr Vec2 kBridgeModelSize{5, 8};
// Keeps the deck clear of the road that runs under its ends.
constexpr float kDeckLift = 0.06f;
constexpr float kLandmarkYaw = 190;

// The scale applies first, then the turn, then the move, so a stretch follows the model's own axes
// whichever way it faces.
Mat4 Placed(Vec3 position, float yaw, Vec3 scale = Vec3(1)) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Yaw(yaw)), scale);
}

ModelRef LandModel(const ArtLibrary& art, const Land& land, std::string_view piece) {
    return art.model(fmt::format("scenery/{}_{}", land.name, piece));
}

void AddBridges(Scenery& scenery, const ArtLibrary& art, const Terrain& terrain) {
    for (const auto& [from, to] : terrain.map().bridges) {
        const Vec2 stretch = Vec2(Bridge::kWidth, glm::distance(from, to)) / kBridgeModelSize;
        scenery.Add(art.model("props/bridge"), Placed(terrain.FootAt((from + to) / 2.0f) + kUp * kDeckLift,
                                                      YawOf(to - from), {stretch.x, 1, stretch.y}));
    }
}

// A road by which nobody comes in this level ends at a landmark instead of a camp.
void AddCampsAndLandmarks(Scenery& scenery, const ArtLibrary& art, const Terrain& terrain, const LevelLayout& level) {
    std::vector<Vec2> landmarks = level.map->landmarks;
    for (const Road& road : level.map->roads) {
        if (level.IsAttackedBy(road)) {
            scenery.Add(art.model("scenery/enemy_camp"), Placed(terrain.FootAt(road.campPoint()), road.campYaw()));
        } else {
            landmarks.push_back(road.campPoint());
        }
    }
    // The two models take turns along the whole list. The map's own landmarks come first, and
    // those of the quiet roads carry the count on.
    for (std::size_t i = 0; i < landmarks.size(); ++i) {
        scenery.Add(LandModel(art, *level.map->land, i % 2 == 0 ? "landmark1" : "landmark2"),
                    Placed(terrain.FootAt(landmarks[i]), kLandmarkYaw));
    }
}

void AddPlantings(Scenery& scenery, const ArtLibrary& art, const Terrain& terrain, const LevelLayout& level) {
    std::map<const SceneryPiece*, ModelRef> models;
    for (const auto& [piece, position, yaw, scale, brightness] : Planter::PlantAll(terrain, level)) {
        // A reference into the map, so filling it below keeps the model for later plantings of the
        // same piece, and its name is formatted and looked up once.
        ModelRef& model = models[piece];
        if (!model) model = LandModel(art, *level.map->land, piece->name);
        scenery.Add(model, Placed(position, yaw, Vec3(scale)),
                    {.tint = kWhite.Shaded(brightness), .sway = piece->sway, .castsShadow = piece->castsShadow});
    }
}

}  // namespace

std::shared_ptr<Scenery> BuildLandscape(const ArtLibrary& art, const LevelLayout& level) {
    // `GroundMesh` keeps a reference to the terrain, so the terrain is declared first and outlives
    // it.
    const Terrain terrain(*level.map);
    const GroundMesh ground(terrain, level);
    auto scenery = std::make_shared<Scenery>();
    scenery->Add(ground.BuildGround());
    scenery->Add(ground.BuildWater());
    AddBridges(*scenery, art, terrain);
    AddCampsAndLandmarks(*scenery, art, terrain, level);
    AddPlantings(*scenery, art, terrain, level);
    return scenery;
}

void AddLandscape(SceneObject& object, const Catalog& catalog, const LevelLayout& level) {
    object.Add<SceneryRenderer>(BuildLandscape(catalog.art, level));
    const Land& land = *level.map->land;
    object.Add<Daylight>(land.lighting);
    // Null when the land's file names no weather.
    if (land.weather) object.Add<Weather>(land.weather);
}

}  // namespace content
