/*
 * Arrange hashes the active children and stops if the hash matches that of its last pass.
 * Otherwise it gives each active child with a rectangle the next cell, then sizes its own
 * rectangle.
 */
#include "engine/ui/Grid.h"

#include "engine/ui/Ui.h"

namespace engine {

void Grid::OnAttach() {
    Widget::OnAttach();
    Ui::current().Register(*this);
}

void Grid::Arrange() {
    const std::uint64_t fingerprint = Fingerprint();
    if (std::exchange(_arranged, fingerprint) == fingerprint) return;

    const int columns = std::max(_columnCount, 1);
    const Vec2 pitch = _cellSize + _spacing;
    int count = 0;
    for (const SceneObject* child : object().children()) {
        const Handle<UiRect> cell = child->Get<UiRect>();
        if (!cell || !child->activeInScene()) continue;
        // With 3 columns, the child with count 4 gets column 1 of row 1. The sum grows downwards,
        // so y is negated for the canvas.
        const Vec2 center = _padding + pitch * Vec2(count % columns, count / columns) + _cellSize / 2.0f;
        cell->setPlacement(At(Anchor::TopLeft, {center.x, -center.y}, _cellSize));
        ++count;
    }
    // Rows round up: 7 cells in 3 columns make (7 + 2) / 3 = 3.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    uiRect().setSize(count > 0 ? pitch * cells - _spacing + 2.0f * _padding : Vec2(0));
}

std::uint64_t Grid::Fingerprint() const {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    std::uint64_t print = static_cast<std::uint64_t>(_columnCount) + 1;
    for (const SceneObject* child : object().children()) {
        // Multiplying before adding makes order count, so swapped siblings are laid out anew.
        if (child->activeInScene()) print = print * kMixer + child->lifetime().id();
    }
    return print;
}

}  // namespace engine
