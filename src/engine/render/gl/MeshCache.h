// The graphics card's copies of meshes, made on first use and dropped with the mesh.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class MeshBuffers {
public:
    // The attribute locations that a mesh fills; those from `kFirstFreeAttribute` on are the caller's.
    static constexpr GLuint kFirstFreeAttribute = 4;

    explicit MeshBuffers(const Mesh& mesh);

    void Bind() const { glBindVertexArray(_layout.id()); }
    void Draw(int instanceCount) const;

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    GLsizei _indexCount;
};

class MeshCache {
public:
    const MeshBuffers& Get(const Mesh& mesh);
    const MeshBuffers& GetSilhouette(const Mesh& mesh);

    void DropUnowned();

private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        std::optional<MeshBuffers> whole;
        std::optional<MeshBuffers> silhouette;
    };

    Entry& EntryOf(const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> _entries;
};

}  // namespace engine::gl
