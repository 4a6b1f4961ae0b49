/*
 * Answers questions about a finished level layout: how a wall's line splits into model copies,
 * whether a road brings enemies, and how much ground a building takes.
 */
#include "content/levels/LevelLayout.h"

namespace content {

std::vector<WallStretch> Plot::stretches() const {
    constexpr float kModelLength = 4;
    std::vector<WallStretch> stretches;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 run = line[i] - line[i - 1];
        // A 9 m run gives 2.25, so two copies of 4.5 m, each stretched by 1.125. At least one copy
        // keeps the division below from being by zero.
        const int count = std::max(1, RoundToInt(glm::length(run) / kModelLength));
        const Vec2 step = run / static_cast<float>(count);
        for (int n = 0; n < count; ++n) {
            const Vec2 center = line[i - 1] + step * (static_cast<float>(n) + 0.5f);
            stretches.push_back({center, YawOf(run) - 90, {glm::length(step) / kModelLength, 1, 1}});
        }
    }
    return stretches;
}

bool LevelLayout::IsAttackedBy(const Road& road) const {
    // Roads are compared by address here and below, so `road` must be the map's own element and
    // not a copy.
    if (waves.empty()) return &road == &map->roads.front();
    return std::ranges::any_of(waves, [&](const WaveLayout& wave) { return wave.road == &road; });
}

Vec2 GroundSizeOf(BuildingType type) {
    switch (type) {
        case BuildingType::Castle: return {7, 7};
        case BuildingType::Tower: return {2.4f, 2.4f};
        case BuildingType::Wall: return {1, 1};
        case BuildingType::Gate: return {7.6f, 2};
        case BuildingType::Farm: return {3.5f, 4.5f};
        case BuildingType::Barack: return {4, 3.2f};
        case BuildingType::Archery: return {4, 3.5f};
        case BuildingType::LumberMill:
        case BuildingType::Mine: break;
    }
    // The lumber mill and the mine end up here.
    return {3.5f, 3.5f};
}

}  // namespace content
