// Finds room for rectangles on a square sheet, row upon row.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>

namespace engine {

class Shelves {
public:
    explicit Shelves(int side) : _side(side) {}

    // The top left corner of the room found. Once there was none, the sheet counts as full.
    std::optional<glm::ivec2> Place(int width, int height) {
        if (_next.x + width > _side) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
        _full = _full || _next.y + height > _side;
        if (_full) return std::nullopt;
        _rowHeight = std::max(_rowHeight, height);
        return std::exchange(_next, {_next.x + width, _next.y});
    }

    bool isFull() const { return _full; }

private:
    int _side;
    glm::ivec2 _next{0};
    int _rowHeight = 0;
    bool _full = false;
};

}  // namespace engine
