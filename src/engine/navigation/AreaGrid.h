// The ground as small square cells, each blocked or of one area. The polygons of the mesh are traced from it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavLayout.h"

namespace engine {

class AreaGrid {
public:
    // 0 for blocked, else one more than the number of the area's bit.
    using Cell = std::uint8_t;

    static constexpr Cell kBlocked = 0;
    static constexpr float kCellSize = 0.25f;

    static AreaMask MaskOf(Cell cell) { return static_cast<AreaMask>(1U << (cell - 1)); }

    explicit AreaGrid(const NavLayout& layout);

    Vec2 origin() const { return _origin; }
    glm::ivec2 size() const { return _size; }

    // Whatever lies outside the grid is blocked.
    Cell At(glm::ivec2 cell) const { return Contains(cell) ? _cells[IndexOf(cell)] : kBlocked; }

    // A copy of a part of the grid.
    AreaGrid Cut(glm::ivec2 first, glm::ivec2 size) const;
    // Sets the cells inside an outline, except those that are blocked.
    void Paint(const Footprint& footprint, Cell value);

private:
    AreaGrid(Vec2 origin, glm::ivec2 size);

    bool Contains(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }
    Vec2 CenterOf(glm::ivec2 cell) const { return _origin + (Vec2(cell) + 0.5f) * kCellSize; }

    void OpenWalkableGround(const NavLayout& layout);
    void Erode(float margin);

    Vec2 _origin;
    glm::ivec2 _size;
    std::vector<Cell> _cells;
};

}  // namespace engine
