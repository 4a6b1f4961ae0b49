/*
 * Turns a level into scenery by placing a model for each of its buildings on the terrain, on top
 * of the landscape. The constructor does this for all plots and grows the stronghold's bounds on
 * the way; units can be added afterwards. Every model goes through Stand, which sets it on the
 * ground. The catalog is kept by reference and must outlive the diorama.
 */
#include "content/screens/menu/Diorama.h"

#include "content/levels/Landscape.h"
#include "game/data/SavedKeys.h"

namespace content {
namespace {

constexpr std::size_t kFlagSlot = FlagsSettings::kMaterialId;

}  // namespace

Diorama::Diorama(const Catalog& catalog, const LevelLayout& level, std::string_view look)
    : _catalog(catalog), _terrain(*level.map), _scenery(BuildLandscape(catalog.art, level)) {
    for (const Plot& plot : level.plots) {
        AddBuilding(plot, look);
        // Joins a box of no size at the plot's foot, so the bounds span the plots' positions and
        // not the models' extents.
        _strongholdBounds = _strongholdBounds.Joined({FootAt(plot.position), FootAt(plot.position)});
    }
}

void Diorama::AddUnit(const UnitSettings& unit, Vec2 point, float yaw) {
    Stand(_catalog.ModelOf(unit), point, yaw);
}

void Diorama::AddTo(View& view) const {
    view.Add(_scenery);
}

void Diorama::AddBuilding(const Plot& plot, std::string_view look) {
    const ModelRef model = BuildingModel(FileNameOf(plot.type), look);
    if (plot.type != BuildingType::Wall) return Stand(model, plot.position, plot.yaw);
    // A wall has no single model: one is scaled to each stretch, and a separate post model stands
    // at each post.
    for (const WallStretch& stretch : plot.stretches()) Stand(model, stretch.center, stretch.yaw, stretch.scale);
    for (const Vec2& post : plot.posts) Stand(BuildingModel("wall_post", look), post, plot.yaw);
}

// One that has a flag is copied, to fly the player's.
ModelRef Diorama::BuildingModel(std::string_view kind, std::string_view look) const {
    ModelRef shared = _catalog.art.model(fmt::format("buildings/{}_{}", kind, look));
    // The flag's material is found by its index, so a model with too few materials has no flag and
    // is shared as it is.
    if (shared->materials.size() <= kFlagSlot) return shared;

    const auto& [atlas, flags] = _catalog.game.flagsSettings;
    // The copy keeps the player's flag out of the catalog's shared model. The flag is read now, so
    // a later choice doesn't change a diorama already built.
    auto model = std::make_shared<Model>(*shared);
    model->materials[kFlagSlot].texture = atlas;
    model->materials[kFlagSlot].textureOffset = flags[SavedKeys::ReadIndex(SavedKeys::kFlagId, flags.size())].offset;
    return model;
}

void Diorama::Stand(const ModelRef& model, Vec2 point, float yaw, Vec3 scale) {
    _scenery->Add(model, NodePose{FootAt(point), Yaw(yaw), scale}.matrix());
}

}  // namespace content
