// A tree of rigid nodes that carry meshes, with its materials and animation clips. Models are shared and never change.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Model;
using ModelRef = std::shared_ptr<const Model>;

struct Model {
    // Parents come before their children.
    struct Node {
        std::string name;
        std::optional<std::size_t> parent;
    };

    struct Part {
        MeshRef mesh;
        std::size_t node = 0;
        std::size_t material = 0;
    };

    std::vector<Node> nodes;
    Pose restPose;
    std::vector<Part> parts;
    std::vector<Material> materials;
    std::vector<AnimationClip> clips;

    // Reads a binary glTF file. Throws an error that names it.
    static ModelRef Load(const std::filesystem::path& file);
    static ModelRef FromMeshes(const std::vector<MeshRef>& meshes, const Material& material = {});

    const AnimationClip* FindClip(std::string_view name) const;

    // The world matrix of every node, for the model standing at `transform`.
    std::vector<Mat4> PlaceNodes(const Pose& pose, const Mat4& transform) const;

    // In the rest pose.
    Bounds bounds() const;
};

}  // namespace engine
