// Lays its active children out in rows of equal cells, from the top left, and takes the size that they need.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct GridFields {
    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    Vec2 _padding{0};
    int _columnCount = 1;
};

class Grid : public Widget, private GridFields {
public:
    explicit Grid(GridFields fields) : GridFields(fields) {}

    void setColumnCount(int count) { _columnCount = count; }

    // Runs at the end of every frame, and does nothing unless the cells have changed.
    void Arrange();

protected:
    void OnAttach() override;

private:
    std::uint64_t Fingerprint() const;

    std::uint64_t _arranged = 0;
};

}  // namespace engine
