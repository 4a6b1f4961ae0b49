#include "engine/navigation/NavTile.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kOutlineErrorInCells = 1.1f;
constexpr float kTileHeight = 1;

using CellBytes = std::array<unsigned char, size_t{kNavTileCells} * kNavTileCells>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh is too intricate to build");
}

// For each cell, the low four bits name the sides with a neighbour in the tile, the high four those on its border.
CellBytes LinkCells(const AreaGrid& cells) {
    constexpr std::array<glm::ivec2, 4> kSides{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    CellBytes links{};
    for (int i = 0; i < std::ssize(links); ++i) {
        for (int side = 0; side < 4; ++side) {
            const glm::ivec2 next = glm::ivec2(i % kNavTileCells, i / kNavTileCells) + kSides[side];
            if (next.x < 0 || next.y < 0 || next.x == kNavTileCells || next.y == kNavTileCells) {
                links[i] |= 0x10 << side;
            } else if (cells.At(next) != AreaGrid::kBlocked) {
                links[i] |= 1 << side;
            }
        }
    }
    return links;
}

// Polygons and the outlines that they were made from, in memory that Detour allocated.
struct Tracing {
    Tracing() = default;
    Tracing(const Tracing&) = delete;
    Tracing& operator=(const Tracing&) = delete;
    ~Tracing() {
        dtFreeTileCachePolyMesh(&memory, polygons);
        dtFreeTileCacheContourSet(&memory, outlines);
    }

    dtTileCacheAlloc memory;
    dtTileCacheContourSet* outlines = dtAllocTileCacheContourSet(&memory);
    dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&memory);
};

void Trace(AreaGrid& cells, Tracing& tracing) {
    CellBytes heights{};
    CellBytes regions{};
    CellBytes links = LinkCells(cells);
    dtTileCacheLayerHeader header{};
    header.width = header.height = kNavTileCells;
    dtTileCacheLayer layer{&header, 0, heights.data(), cells.cells().data(), links.data(), regions.data()};

    Check(dtStatusSucceed(dtBuildTileCacheRegions(&tracing.memory, layer, 1)));
    Check(
        dtStatusSucceed(dtBuildTileCacheContours(&tracing.memory, layer, 1, kOutlineErrorInCells, *tracing.outlines)));
    Check(dtStatusSucceed(dtBuildTileCachePolyMesh(&tracing.memory, *tracing.outlines, *tracing.polygons)));
    const dtTileCachePolyMesh& polygons = *tracing.polygons;
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = AreaGrid::MaskOf(polygons.areas[i]);
}

dtNavMeshCreateParams Describe(const dtTileCachePolyMesh& polygons, glm::ivec2 tile, Vec2 origin) {
    const Vec2 end = origin + kNavTileCells * AreaGrid::kCellSize;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = params.walkableClimb = kTileHeight;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.cs = params.ch = AreaGrid::kCellSize;
    dtVset(params.bmin, origin.x, 0, origin.y);
    dtVset(params.bmax, end.x, kTileHeight, end.y);
    return params;
}

}  // namespace

void ReplaceNavTile(dtNavMesh& mesh, glm::ivec2 tile, AreaGrid cells) {
    Tracing tracing;
    Trace(cells, tracing);
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    if (tracing.polygons->npolys == 0) return;

    dtNavMeshCreateParams params = Describe(*tracing.polygons, tile, cells.origin());
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Check(added);
}

}  // namespace engine
