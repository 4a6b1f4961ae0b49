/*
 * Builds models from files or loose meshes, and works out where their nodes stand for a given
 * pose. The bounds come from the same placing of nodes, done with the rest pose and no transform.
 */
#include "engine/render/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/GltfReader.h"

namespace engine {

ModelRef Model::Load(const std::filesystem::path& file) {
    try {
        return std::make_shared<Model>(ReadGltf(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: not a usable model ({})", file.string(), error.what()));
    }
}

ModelRef Model::FromMeshes(const std::vector<MeshRef>& meshes, const Material& material) {
    auto model = std::make_shared<Model>();
    model->nodes.emplace_back();
    model->restPose.emplace_back();
    model->materials.push_back(material);
    // Node and material stay at 0, the single ones added above.
    for (const MeshRef& mesh : meshes) model->parts.push_back({.mesh = mesh});
    return model;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    // The first clip of that name wins. The pointer is good only as long as the model lives.
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

std::vector<Mat4> Model::PlaceNodes(const Pose& pose, const Mat4& transform) const {
    std::vector<Mat4> placed(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& parent = nodes[i].parent;
        // One pass is enough because a parent's matrix is ready before its children need it. The
        // pose must have an entry for every node.
        placed[i] = (parent ? placed[*parent] : transform) * pose[i].matrix();
    }
    return placed;
}

Bounds Model::bounds() const {
    const std::vector<Mat4> placed = PlaceNodes(restPose, Mat4(1));
    // Empty at first, so that the first part sets the box instead of stretching a default one.
    std::optional<Bounds> whole;
    for (const Part& part : parts) {
        const Bounds bounds = part.mesh->bounds().Transformed(placed[part.node]);
        whole = whole ? whole->Joined(bounds) : bounds;
    }
    return whole.value_or(Bounds{});
}

}  // namespace engine
