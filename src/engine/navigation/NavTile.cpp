/*
 * Turns a square of area cells into the Detour tile that covers it. Trace fills a Recast field
 * straight from the cells and takes it through regions and outlines to polygons; Describe then
 * lists those for Detour, and ReplaceNavTile swaps the tile. A failed step throws through Check,
 * while a tile without polygons is a normal result that leaves its place empty.
 */
#include "engine/navigation/NavTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <stdexcept>

namespace engine {
namespace {

// 32 cells of the tile and one of border on either side make 34.
constexpr int kSide = kNavTileCells + 2 * kNavTileBorder;
constexpr float kOutlineErrorInCells = 1.1f;
constexpr float kTileHeight = 1;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

// Recast frees these with the structure that holds them.
template <class T>
T* AllocateForEachCell() {
    // The memory is not cleared. Fill writes the cells in full, but spans and areas only up to
    // spanCount.
    void* memory = rcAlloc(sizeof(T) * kSide * kSide, RC_ALLOC_PERM);
    Check(memory != nullptr);
    return static_cast<T*>(memory);
}

rcCompactSpan SpanAt(const AreaGrid& cells, glm::ivec2 cell) {
    rcCompactSpan span{.y = 0, .reg = 0, .con = 0, .h = 1};
    for (int side = 0; side < 4; ++side) {
        // For cell (0, 0) this asks At about (-1, 0) and (0, -1), so At has to answer for
        // coordinates below zero.
        const glm::ivec2 next = cell + glm::ivec2(rcGetDirOffsetX(side), rcGetDirOffsetY(side));
        // The number stored is the neighbour's layer, which is 0 because a cell holds at most one
        // span.
        rcSetCon(span, side, cells.At(next) == AreaGrid::kBlocked ? RC_NOT_CONNECTED : 0);
    }
    return span;
}

// The ground has one storey, so Recast's field follows from the cells without rasterising anything.
void Fill(rcCompactHeightfield& field, const AreaGrid& cells) {
    const Vec2 end = cells.origin() + kSide * AreaGrid::kCellSize;
    field.width = field.height = kSide;
    field.cs = field.ch = AreaGrid::kCellSize;
    rcVcopy(field.bmin, std::data({cells.origin().x, 0.0f, cells.origin().y}));
    rcVcopy(field.bmax, std::data({end.x, kTileHeight, end.y}));
    field.cells = AllocateForEachCell<rcCompactCell>();
    field.spans = AllocateForEachCell<rcCompactSpan>();
    field.areas = AllocateForEachCell<unsigned char>();

    for (int i = 0; i < kSide * kSide; ++i) {
        const glm::ivec2 cell(i % kSide, i / kSide);
        const bool isOpen = cells.At(cell) != AreaGrid::kBlocked;
        // Blocked cells take no span: open, blocked, open gives the indices 0, 1, 1 with the
        // counts 1, 0, 1.
        field.cells[i] = {.index = static_cast<unsigned>(field.spanCount), .count = isOpen ? 1U : 0U};
        if (!isOpen) continue;
        field.spans[field.spanCount] = SpanAt(cells, cell);
        field.areas[field.spanCount++] = cells.At(cell);
    }
}

void Trace(const AreaGrid& cells, rcPolyMesh& polygons) {
    rcContext context(false);
    rcCompactHeightfield field;
    rcContourSet outlines;
    Fill(field, cells);
    // Returning early leaves the polygon count at zero, which tells ReplaceNavTile that there is
    // nothing to add.
    if (field.spanCount == 0) return;

    // A minimum area of zero keeps even the smallest region.
    Check(rcBuildRegionsMonotone(&context, field, kNavTileBorder, 0, 0));
    Check(rcBuildContours(&context, field, kOutlineErrorInCells, 0, outlines));
    if (outlines.nconts == 0) return;

    Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    // Recast leaves the flags for the caller to fill, and Detour's filter passes no polygon whose
    // flags are zero.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = AreaGrid::MaskOf(polygons.areas[i]);
}

// The result points into the polygon mesh without copying it, so that mesh has to outlive it.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, glm::ivec2 tile) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = params.walkableClimb = kTileHeight;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.cs = params.ch = AreaGrid::kCellSize;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    return params;
}

}  // namespace

void ReplaceNavTile(dtNavMesh& mesh, glm::ivec2 tile, const AreaGrid& cells) {
    rcPolyMesh polygons;
    Trace(cells, polygons);
    // Tracing comes first, so if it throws the old tile stays. The old tile must go before the new
    // one is added, as Detour refuses a second tile in the same place. If there was none, the
    // removal does nothing.
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    if (polygons.npolys == 0) return;

    dtNavMeshCreateParams params = Describe(polygons, tile);
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // The mesh owns the data only once the tile has been added; until then it has to be freed
    // here, before Check throws.
    if (!added) dtFree(data);
    Check(added);
}

}  // namespace engine
