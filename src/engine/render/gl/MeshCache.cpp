/*
 * Uploads a mesh into a vertex array with its buffers, and caches the result by the mesh's
 * address. The whole mesh and its silhouette are built separately, each when first asked for, and
 * a weak pointer tells when an entry is out of date.
 */
#include "engine/render/gl/MeshCache.h"

namespace engine::gl {

MeshBuffers::MeshBuffers(const Mesh& mesh) : _indexCount(static_cast<GLsizei>(mesh.indices().size())) {
    // The vertex array must be bound first, since it records the index buffer and the attributes
    // set below.
    Bind();
    Upload<Vertex>(_vertices, GL_ARRAY_BUFFER, mesh.vertices(), GL_STATIC_DRAW);
    Upload<std::uint32_t>(_indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

void MeshBuffers::Draw(int instanceCount) const {
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
}

const MeshBuffers& MeshCache::Get(const Mesh& mesh) {
    std::optional<MeshBuffers>& buffers = EntryOf(mesh).whole;
    return buffers ? *buffers : buffers.emplace(mesh);
}

const MeshBuffers& MeshCache::GetSilhouette(const Mesh& mesh) {
    std::optional<MeshBuffers>& buffers = EntryOf(mesh).silhouette;
    return buffers ? *buffers : buffers.emplace(mesh.Silhouette());
}

void MeshCache::DropUnowned() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.owner.expired(); });
}

MeshCache::Entry& MeshCache::EntryOf(const Mesh& mesh) {
    // An entry whose owner is gone was made for an earlier mesh at the same address.
    Entry& entry = _entries[&mesh];
    // A new entry's owner is empty and so counts as expired too. The mesh must be held by a
    // shared_ptr, or its entry would be reset at each call.
    if (entry.owner.expired()) entry = {mesh.weak_from_this(), std::nullopt, std::nullopt};
    return entry;
}

}  // namespace engine::gl
