// Makes flat-shaded meshes in code: ground, water and the shapes of particles.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    struct Corner {
        Vec3 position;
        Color color;
    };

    void Reserve(std::size_t triangles) { _corners.reserve(3 * triangles); }

    // Corners run clockwise as seen from the front: (0,0,0), (0,0,1), (1,0,0) faces up.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) { AddTriangle({a, color}, {b, color}, {c, color}); }
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

    MeshRef Build() const;

    // One mesh for each square of the ground plane, so that what is out of view is not drawn.
    std::vector<MeshRef> BuildTiles(float tileSize) const;

private:
    std::vector<Vertex> _corners;
};

}  // namespace engine
