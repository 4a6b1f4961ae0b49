/*
 * Sorts the parts of models into cells on the ground and tests whole cells before the items in
 * them, both for views and for shadow maps.
 */
#include "engine/render/Scenery.h"

namespace engine {
namespace {

constexpr float kCellSize = 12;

bool TouchesMap(const Bounds& bounds, const Mat4& toMap) {
    const Bounds onMap = bounds.Transformed(toMap);
    // The map spans -1 to 1 both ways. Depth is left out, so a caster outside the depth range
    // still counts.
    return onMap.min.x < 1 && onMap.min.y < 1 && onMap.max.x > -1 && onMap.max.y > -1;
}

}  // namespace

void Scenery::Add(const ModelRef& model, const Mat4& transform, Styling styling) {
    styling.isScenery = true;
    // Items hold bare pointers to meshes and materials, which stay valid because the model is kept
    // here.
    _models.insert(model);
    const std::vector<Mat4> nodes = model->PlaceNodes(model->restPose, transform);
    for (const Model::Part& part : model->parts) {
        const Bounds bounds = part.mesh->bounds().Transformed(nodes[part.node]);
        // Floor keeps the cells on both sides of zero apart: a centre at x -5 and z 30 falls in
        // cell (2, -1). A part goes by its centre, so the cell's bounds may reach past its square.
        const glm::ivec3 place(glm::floor(bounds.center() / kCellSize));
        Cell& cell = _cells[{place.z, place.x}];
        cell.bounds = cell.items.empty() ? bounds : cell.bounds.Joined(bounds);
        cell.items.push_back({part.mesh.get(), &model->materials[part.material], nodes[part.node], styling});
    }
}

void Scenery::AddItemsTo(View& view) const {
    for (const auto& [place, cell] : _cells) {
        if (!view.Concerns(cell.bounds)) continue;
        for (const View::Item& item : cell.items) view.Add(*item.mesh, *item.material, item.transform, item.styling);
    }
}

void Scenery::CollectShadowCasters(const Mat4& shadowProjection, std::vector<View::Item>& casters) const {
    for (const auto& [place, cell] : _cells) {
        if (!TouchesMap(cell.bounds, shadowProjection)) continue;
        for (const View::Item& item : cell.items) {
            // Cell bounds are in world space but a mesh's are its own, so the item's transform
            // comes in here.
            if (item.castsShadow() && TouchesMap(item.mesh->bounds(), shadowProjection * item.transform))
                casters.push_back(item);
        }
    }
}

}  // namespace engine
