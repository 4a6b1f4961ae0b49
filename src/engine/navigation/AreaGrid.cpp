/*
 * Turns a layout into cells that say where an agent's centre may be and on which kind of area. A
 * grid starts out fully blocked; suitable ground is opened, its rim is worn back by the agent's
 * radius, and obstacles and area patches are painted last. Paint never opens a blocked cell, so
 * that order decides the result.
 */
#include "engine/navigation/AreaGrid.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

// The bit's number plus one: area 1 becomes 1 and area 4 becomes 3, which leaves 0 for blocked.
AreaGrid::Cell CellOf(AreaMask area) {
    return static_cast<AreaGrid::Cell>(std::countr_zero(area) + 1);
}

template <class Visit>
void ForEachCell(glm::ivec2 first, glm::ivec2 end, Visit visit) {
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) visit(glm::ivec2(x, y));
    }
}

}  // namespace

AreaGrid::AreaGrid(Vec2 origin, glm::ivec2 size)
    : _origin(origin), _size(size), _cells(static_cast<std::size_t>(size.x) * size.y, kBlocked) {}

AreaGrid::AreaGrid(const NavLayout& layout)
    : AreaGrid(layout.min, glm::max(glm::ivec2(glm::ceil((layout.max - layout.min) / kCellSize)), 1)) {
    OpenWalkableGround(layout);
    // Erosion comes before the obstacles, which are grown by the radius themselves and would
    // otherwise be widened twice.
    Erode(layout.agentRadius);
    for (const Footprint& footprint : layout.blocked) Paint(footprint.Grown(layout.agentRadius), kBlocked);
    for (const AreaPatch& patch : layout.areas) Paint(patch.footprint.Grown(layout.agentRadius), CellOf(patch.area));
}

AreaGrid AreaGrid::Cut(glm::ivec2 first, glm::ivec2 size) const {
    AreaGrid part(_origin + Vec2(first) * kCellSize, size);
    ForEachCell({0, 0}, size, [&](glm::ivec2 cell) { part._cells[part.IndexOf(cell)] = At(first + cell); });
    return part;
}

void AreaGrid::Paint(const Footprint& footprint, Cell value) {
    const Vec2 center = (footprint.center - _origin) / kCellSize;
    const Vec2 extent = footprint.extent() / kCellSize;
    const glm::ivec2 first = glm::clamp(center - extent, Vec2(0), Vec2(_size));
    // The extra 1 makes this end exclusive: in cells, a centre of 4 and an extent of 1.5 cover 2
    // to 5.
    const glm::ivec2 end = glm::clamp(center + extent + 1.0f, Vec2(0), Vec2(_size));
    ForEachCell(first, end, [&](glm::ivec2 cell) {
        Cell& painted = _cells[IndexOf(cell)];
        if (painted != kBlocked && footprint.DistanceTo(CenterOf(cell)) <= 0) painted = value;
    });
}

void AreaGrid::OpenWalkableGround(const NavLayout& layout) {
    const float flattest = std::cos(glm::radians(layout.maxSlopeDegrees));
    ForEachCell({0, 0}, _size, [&](glm::ivec2 cell) {
        const Vec2 point = CenterOf(cell);
        if (layout.ground->NormalAt(point).y < flattest) return;
        if (!layout.isWalkable || layout.isWalkable(point)) _cells[IndexOf(cell)] = CellOf(kGroundArea);
    });
}

// The rim is collected before anything is painted, or freshly blocked cells would count as rim and
// the erosion would run on. A rim cell's centre is half a cell from the edge, hence the shorter
// radius: a margin of 0.5 paints circles of 0.375.
void AreaGrid::Erode(float margin) {
    std::vector<Vec2> shore;
    ForEachCell({0, 0}, _size, [&](glm::ivec2 cell) {
        const auto isBlocked = [&](int x, int y) { return At(cell + glm::ivec2(x, y)) == kBlocked; };
        if (!isBlocked(0, 0) && (isBlocked(-1, 0) || isBlocked(1, 0) || isBlocked(0, -1) || isBlocked(0, 1))) {
            shore.push_back(CenterOf(cell));
        }
    });
    for (const Vec2& point : shore) Paint(Footprint::Circle(point, margin - kCellSize / 2), kBlocked);
}

}  // namespace engine
