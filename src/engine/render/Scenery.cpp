#include "engine/render/Scenery.h"

namespace engine {
namespace {

constexpr float kCellSize = 12;

}  // namespace

void Scenery::Add(const ModelRef& model, const Mat4& transform, const Styling& styling) {
    _models.insert(model);
    const std::vector<Mat4> nodes = model->PlaceNodes(model->restPose, transform);
    for (const Model::Part& part : model->parts) {
        const Bounds bounds = part.mesh->bounds().Transformed(nodes[part.node]);
        const glm::ivec3 place(glm::floor(bounds.center() / kCellSize));
        Cell& cell = _cells[{place.z, place.x}];
        cell.bounds = cell.items.empty() ? bounds : cell.bounds.Joined(bounds);
        cell.items.push_back({part.mesh.get(), &model->materials[part.material], nodes[part.node], styling});
    }
}

void Scenery::AddTo(View& view) const {
    for (const auto& [place, cell] : _cells) {
        if (!view.Concerns(cell.bounds)) continue;
        for (const View::Item& item : cell.items) view.Add(*item.mesh, *item.material, item.transform, item.styling);
    }
}

}  // namespace engine
