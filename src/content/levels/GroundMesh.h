// Paints a level's ground and water onto a jittered grid that is fine where the battle is and coarse toward the edges.
#pragma once

#include <vector>

#include "content/levels/LevelLayout.h"
#include "content/levels/Terrain.h"
#include "engine/render/Model.h"

namespace content {

class GroundMesh {
public:
    GroundMesh(const Terrain& terrain, const LevelLayout& level);

    ModelRef BuildGround() const;
    ModelRef BuildWater() const;

private:
    struct Node {
        Vec3 position;
        Color color;
    };

    Color ColorAt(const Terrain::Spot& spot) const;
    template <class Visit>
    void ForEachTriangle(Visit visit) const;

    const Terrain& _terrain;
    const Land& _land;
    // Trodden ground around the buildings.
    std::vector<Stroke> _yards;
    std::size_t _columns = 0;
    std::vector<Node> _nodes;
};

}  // namespace content
