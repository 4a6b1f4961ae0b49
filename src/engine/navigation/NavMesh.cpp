/*
 * Keeps a grid of cells that no hole ever alters, and a Detour mesh of square tiles made from it.
 * Adding or removing a hole just notes it and queues the tiles around it; Rebuild then cuts those
 * tiles out of the grid, paints the present holes on the copy and replaces them in the mesh.
 * Searches see the change only after that, and `_revision` tells callers that earlier results may
 * be out of date. Path searches start from a Place, the point and polygon that FindNearest
 * returns.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/navigation/NavTile.h"

namespace engine {
namespace {

constexpr float kTileSize = kNavTileCells * AreaGrid::kCellSize;
constexpr int kMaxPolygonsPerTile = 512;
constexpr int kMaxSearchNodes = 4096;
constexpr std::size_t kMaxStraightPolygons = 32;
constexpr float kTouching = 0.01f;
constexpr float kFirstSearchRange = 1.25f;

dtQueryFilter FilterFor(AreaMask mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(mask);
    return filter;
}

}  // namespace

NavMesh::NavMesh(const NavLayout& layout)
    : _grid(layout),
      _agentRadius(layout.agentRadius),
      _tileCount((_grid.size() + kNavTileCells - 1) / kNavTileCells),
      _polygons(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{.orig = {layout.min.x, 0, layout.min.y},
                                 .tileWidth = kTileSize,
                                 .tileHeight = kTileSize,
                                 .maxTiles = _tileCount.x * _tileCount.y,
                                 .maxPolys = kMaxPolygonsPerTile};
    // Detour packs the numbers of tile and polygon into one reference, so init fails when there
    // are too many tiles.
    if (dtStatusFailed(_polygons->init(&params)) || dtStatusFailed(_query->init(_polygons.get(), kMaxSearchNodes))) {
        throw std::runtime_error("The map is too large for a navigation mesh");
    }
    MarkTilesUnder(Footprint::Box((layout.min + layout.max) / 2.0f, layout.max - layout.min));
    Rebuild();
}

NavMesh::~NavMesh() = default;

NavMesh::HoleId NavMesh::AddHole(const Footprint& footprint) {
    MarkTilesUnder(_holes[_nextHole] = footprint.Grown(_agentRadius));
    return _nextHole++;
}

void NavMesh::RemoveHole(HoleId hole) {
    // The grid never held the hole, so cutting the tiles afresh brings the ground back. An unknown
    // id changes nothing.
    if (const auto removed = _holes.extract(hole)) MarkTilesUnder(removed.mapped());
}

void NavMesh::MarkTilesUnder(const Footprint& footprint) {
    const auto tileAt = [&](Vec2 point) {
        return glm::ivec2(glm::clamp((point - _grid.origin()) / kTileSize, Vec2(0), Vec2(_tileCount - 1)));
    };
    // A tile is built from a border of its neighbours' cells too, so a hole just past its edge
    // outdates it as well.
    const Vec2 reach = footprint.extent() + kNavTileBorder * AreaGrid::kCellSize;
    const glm::ivec2 first = tileAt(footprint.center - reach);
    const glm::ivec2 last = tileAt(footprint.center + reach);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (std::ranges::count(_outdatedTiles, glm::ivec2(x, y)) == 0) _outdatedTiles.emplace_back(x, y);
        }
    }
}

void NavMesh::Rebuild(int mostTiles) {
    // Tiles beyond `mostTiles` stay queued, oldest first, so the work can be spread over several
    // calls.
    for (int i = 0; i < mostTiles && !_outdatedTiles.empty(); ++i) {
        const glm::ivec2 tile = _outdatedTiles.front();
        _outdatedTiles.pop_front();
        RebuildTile(tile);
    }
}

void NavMesh::RebuildTile(glm::ivec2 tile) {
    // For tiles on the edge of the map this reaches outside the grid, where Cut yields blocked
    // cells.
    AreaGrid cells = _grid.Cut(tile * kNavTileCells - kNavTileBorder, glm::ivec2(kNavTileCells + 2 * kNavTileBorder));
    for (const auto& [id, hole] : _holes) cells.Paint(hole, AreaGrid::kBlocked);
    ReplaceNavTile(*_polygons, tile, cells);
    ++_revision;
}

std::optional<NavMesh::Place> NavMesh::FindNearest(Vec2 point, float range, AreaMask mask,
                                                   std::span<const Footprint> barriers) const {
    // Most points lie on the mesh or just beside it, and a narrow search is much cheaper than a wide one.
    float reach = kFirstSearchRange;
    // A range of 4 is searched as 1.25, 2.5 and 4. Stopping early is no loss, since a narrow
    // search accepts no point beyond its reach, and what lies outside it is farther away.
    while (reach < range) {
        if (auto place = FindNearestWithin(point, reach, mask, barriers)) return place;
        reach *= 2;
    }
    return FindNearestWithin(point, range, mask, barriers);
}

std::optional<NavMesh::Place> NavMesh::FindNearestWithin(Vec2 point, float range, AreaMask mask,
                                                         std::span<const Footprint> barriers) const {
    const dtQueryFilter filter = FilterFor(mask);
    const Vec3 extent(range, 1, range);
    std::array<dtPolyRef, 1024> polygons;
    int count = 0;
    _query->queryPolygons(MeshPoint(point).xyz, &extent.x, &filter, polygons.data(), &count, polygons.size());

    std::optional<Place> nearest;
    for (const dtPolyRef polygon : std::span(polygons).first(count)) {
        const Vec2 candidate = NearestPointOn(polygon, point);
        const float distance = glm::distance(point, candidate);
        const auto isInTheWay = [&](const Footprint& barrier) { return barrier.IsEnteredBy(point, candidate); };
        // Detour returns polygons by their overlap with a square box, so the true distance is
        // checked here. `range` shrinks to the best distance so far, which leaves the nearest at
        // the end.
        if (distance > range || std::ranges::any_of(barriers, isInTheWay)) continue;
        nearest = Place{candidate, polygon};
        range = distance;
        if (distance == 0) break;
    }
    return nearest;
}

// When the goal cannot be reached, Detour gives the way to the nearest polygon that it found, so
// the last one need not be `to.polygon`. If it finds nothing at all, the path is the starting
// polygon alone.
std::vector<NavMesh::PolygonId> NavMesh::FindPath(Place from, Place to, AreaMask mask) const {
    const dtQueryFilter filter = FilterFor(mask);
    std::array<dtPolyRef, kMaxPathPolygons> path;
    int count = 0;
    _query->findPath(from.polygon, to.polygon, MeshPoint(from.point).xyz, MeshPoint(to.point).xyz, &filter, path.data(),
                     &count, path.size());
    if (count == 0) return {from.polygon};
    return {path.begin(), path.begin() + count};
}

// Detour's own ray cast has no limit, and goes round for ever among the slivers that carving can leave.
std::vector<NavMesh::PolygonId> NavMesh::FindStraightWay(Place from, Vec2 to, AreaMask mask) const {
    const dtQueryFilter filter = FilterFor(mask);
    std::vector<PolygonId> way{from.polygon};
    // Succeeds when the line ends in the polygon it has come to. A wall, an area outside the mask
    // or too many polygons give an empty way instead.
    while (way.size() < kMaxStraightPolygons) {
        const PolygonId next = NextOnLine(way.back(), from.point, to);
        if (next == way.back()) return way;
        if (!_query->isValidPolyRef(next, &filter)) break;
        way.push_back(next);
    }
    return {};
}

NavMesh::PolygonId NavMesh::NextOnLine(PolygonId polygon, Vec2 from, Vec2 to) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(_polygons->getTileAndPolyByRef(polygon, &tile, &poly))) return 0;

    std::array<float, std::size_t{3} * DT_VERTS_PER_POLYGON> corners;
    for (std::size_t i = 0; i < poly->vertCount; ++i)
        dtVcopy(&corners[3 * i], &tile->verts[std::size_t{3} * poly->verts[i]]);
    float enter = 0, leave = 0;
    int entryEdge = 0, exitEdge = 0;
    // The whole line is tested against each polygon, not the rest of it from the last exit, so
    // rounding does not add up.
    if (!dtIntersectSegmentPoly2D(MeshPoint(from).xyz, MeshPoint(to).xyz, corners.data(), poly->vertCount, enter, leave,
                                  entryEdge, exitEdge)) {
        return 0;
    }
    // Without an exit edge, the line ends inside this polygon.
    if (exitEdge < 0) return polygon;

    // On the border of a tile, several neighbours may share an edge.
    const Vec2 exit = Lerp(from, to, leave);
    for (unsigned i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
        const dtLink& link = tile->links[i];
        if (link.edge == exitEdge && glm::distance(NearestPointOn(link.ref, exit), exit) < kTouching) return link.ref;
    }
    // No neighbour at the exit means the line leaves the mesh; FindStraightWay stops at 0, as it
    // is no valid polygon.
    return 0;
}

std::vector<Vec2> NavMesh::CornersOf(std::span<const PolygonId> path, Vec2 from, Vec2 to) const {
    std::array<float, std::size_t{3} * kMaxPathPolygons> points;
    int count = 0;
    _query->findStraightPath(MeshPoint(from).xyz, MeshPoint(to).xyz, path.data(), static_cast<int>(path.size()),
                             points.data(), nullptr, nullptr, &count, kMaxPathPolygons);
    std::vector<Vec2> corners;
    // Detour's first point is the start of the way, which is no corner to head for.
    for (std::size_t i = 1; i < static_cast<std::size_t>(count); ++i)
        corners.push_back(MeshPoint::Read(&points[3 * i]));
    return corners;
}

Vec2 NavMesh::NearestPointOn(PolygonId polygon, Vec2 point) const {
    MeshPoint nearest(point);
    // A point inside the polygon comes back unchanged, which is how FindNearestWithin gets a
    // distance of 0 and can stop early.
    _query->closestPointOnPolyBoundary(polygon, MeshPoint(point).xyz, nearest.xyz);
    return MeshPoint::Read(nearest.xyz);
}

}  // namespace engine
