// The ground that can be walked, as tiles of convex polygons, with holes that come and go.
// The land has no overhangs, so the mesh is flat and works in (x, z); heights come from the ground itself.
#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/AreaGrid.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMesh {
public:
    using PolygonId = unsigned int;
    using HoleId = int;

    // A point together with the polygon that holds it.
    struct Place {
        Vec2 point{0};
        PolygonId polygon = 0;
    };

    explicit NavMesh(const NavLayout& layout);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    float agentRadius() const { return _agentRadius; }
    // Grows whenever polygons are replaced.
    int revision() const { return _revision; }
    dtNavMesh& polygons() const { return *_polygons; }
    dtNavMeshQuery& query() const { return *_query; }

    // Holes open and close as their tiles are rebuilt.
    HoleId AddHole(const Footprint& footprint);
    void RemoveHole(HoleId hole);
    // Brings the tiles that have waited longest up to date.
    void Rebuild(int mostTiles = std::numeric_limits<int>::max());

    // The nearest place within `range` on an area of the mask to which a straight step enters none of `barriers`.
    std::optional<Place> FindNearest(Vec2 point, float range, AreaMask mask,
                                     std::span<const Footprint> barriers = {}) const;
    // The polygons that lead from one place to another or, if there is no way, as near to it as they can.
    std::vector<PolygonId> FindPath(Place from, Place to, AreaMask mask) const;
    // The polygons under a straight line, or none if it leaves the areas of the mask on its way.
    std::vector<PolygonId> FindStraightWay(Place from, Vec2 to, AreaMask mask) const;
    // The shortest line through the polygons of a path, without its start.
    std::vector<Vec2> CornersOf(std::span<const PolygonId> path, Vec2 from, Vec2 to) const;
    Vec2 NearestPointOn(PolygonId polygon, Vec2 point) const;

    // The longest path that `FindPath` returns.
    static constexpr int kMaxPathPolygons = 255;
    // How far from the mesh a destination may lie.
    static constexpr float kDestinationRange = 32;

private:
    std::optional<Place> FindNearestWithin(Vec2 point, float range, AreaMask mask,
                                           std::span<const Footprint> barriers) const;
    // The neighbour into which a line leaves a polygon: itself if the line ends there, 0 if there is none.
    PolygonId NextOnLine(PolygonId polygon, Vec2 from, Vec2 to) const;
    void MarkTilesUnder(const Footprint& footprint);
    void RebuildTile(glm::ivec2 tile);

    AreaGrid _grid;
    float _agentRadius;
    glm::ivec2 _tileCount;
    std::deque<glm::ivec2> _outdatedTiles;
    std::map<HoleId, Footprint> _holes;
    HoleId _nextHole = 0;
    int _revision = 0;
    std::unique_ptr<dtNavMesh> _polygons;
    std::unique_ptr<dtNavMeshQuery> _query;
};

// A point (x, z) as Detour takes it.
struct MeshPoint {
    MeshPoint() = default;
    explicit MeshPoint(Vec2 point) : xyz{point.x, 0, point.y} {}

    static Vec2 Read(const float* xyz) { return {xyz[0], xyz[2]}; }

    float xyz[3]{};
};

}  // namespace engine
