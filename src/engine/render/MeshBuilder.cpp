/*
 * Gathers triangles as loose corners, three in a row for each, and makes shared meshes from them,
 * whole or split by ground square.
 */
#include "engine/render/MeshBuilder.h"

#include <map>
#include <numeric>

namespace engine {

void MeshBuilder::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(facing);
    // Without area there is no normal to divide out, so the triangle is dropped whole and the
    // corners stay in threes.
    if (length == 0) return;
    for (const Corner* corner : {&a, &b, &c}) {
        _corners.push_back(Vertex::Pack(corner->position, facing / length, corner->color));
    }
}

void MeshBuilder::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

MeshRef MeshBuilder::Build() const {
    std::vector<std::uint32_t> indices(_corners.size());
    std::iota(indices.begin(), indices.end(), 0U);
    return std::make_shared<Mesh>(_corners, indices);
}

std::vector<MeshRef> MeshBuilder::BuildTiles(float tileSize) const {
    std::map<std::pair<float, float>, std::vector<std::uint32_t>> tiles;
    for (std::uint32_t i = 0; i < _corners.size(); i += 3) {
        const Vec3 middle = (_corners[i].position + _corners[i + 1].position + _corners[i + 2].position) / 3.0f;
        // The middle alone picks the tile, so a triangle across an edge stays whole. With tiles of
        // 10, a middle at x -3 and z 12 gives the key (1, -1).
        const Vec3 tile = glm::floor(middle / tileSize);
        std::vector<std::uint32_t>& indices = tiles[{tile.z, tile.x}];
        indices.insert(indices.end(), {i, i + 1, i + 2});
    }

    std::vector<MeshRef> meshes;
    meshes.reserve(tiles.size());
    // Each mesh gets the full corner list, because the indices count from its start.
    for (const auto& [place, indices] : tiles) meshes.push_back(std::make_shared<Mesh>(_corners, indices));
    return meshes;
}

}  // namespace engine
