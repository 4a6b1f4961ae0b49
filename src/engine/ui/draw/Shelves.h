// Finds room for rectangles on a square sheet, row upon row. The sheet starts with half its full side, which
// spares a small window the memory and the time that it takes to set aside.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>

namespace engine {

class Shelves {
public:
    explicit Shelves(int fullSide) : _fullSide(fullSide), _side(fullSide / 2) {}

    // The top left corner of the room found. Once there was none, the sheet counts as full.
    std::optional<glm::ivec2> Place(int width, int height) {
        if (_next.x + width > _side) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
        _full = _full || _next.y + height > _side;
        if (_full) return std::nullopt;
        _rowHeight = std::max(_rowHeight, height);
        return std::exchange(_next, {_next.x + width, _next.y});
    }

    // Starts over, at the full side.
    void Clear() {
        _side = _fullSide;
        _full = false;
        _next = {0, 0};
        _rowHeight = 0;
    }

    bool isFull() const { return _full; }
    int side() const { return _side; }

private:
    int _fullSide;
    int _side;
    glm::ivec2 _next{0};
    int _rowHeight = 0;
    bool _full = false;
};

}  // namespace engine
