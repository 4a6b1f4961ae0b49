/*
 * Samples a height function into a grid, row by row, and answers later queries from those samples
 * alone. PatchAt finds the grid cell for a point, and heights and normals are blended from its
 * four corners. Raycast steps along the ray and compares it with HeightAt, so it meets the same
 * surface.
 */
#include "engine/physics/Heightfield.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up so that the samples reach the far edge: length 10 at spacing 4 gives 4 samples, which
// span 12. A cell needs at least two.
int SampleCount(float length, float spacing) {
    return std::max(2, static_cast<int>(std::ceil(length / spacing)) + 1);
}

}  // namespace

Heightfield::Heightfield(Vec2 min, Vec2 max, float spacing, const std::function<float(Vec2)>& heightAt)
    : _min(min),
      _spacing(spacing),
      _columns(SampleCount(max.x - min.x, spacing)),
      _rows(SampleCount(max.y - min.y, spacing)) {
    _heights.reserve(static_cast<std::size_t>(_columns) * _rows);
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            _heights.push_back(heightAt(min + Vec2(column, row) * spacing));
        }
    }
}

Heightfield::Patch Heightfield::PatchAt(Vec2 point) const {
    const Vec2 cell = glm::clamp((point - _min) / _spacing, Vec2(0), Vec2(_columns - 1, _rows - 1));
    // Stops one short of the last sample so that an east neighbour exists. With 4 columns, a point
    // on the far edge gets column 2 and blend 1.
    const int column = std::clamp(static_cast<int>(cell.x), 0, _columns - 2);
    const int row = std::clamp(static_cast<int>(cell.y), 0, _rows - 2);
    const float* south = &_heights[static_cast<std::size_t>(row) * _columns + column];
    const float* north = south + _columns;
    return {south[0], south[1], north[0], north[1], cell - Vec2(column, row)};
}

float Heightfield::HeightAt(Vec2 point) const {
    const Patch patch = PatchAt(point);
    return glm::mix(glm::mix(patch.southWest, patch.southEast, patch.blend.x),
                    glm::mix(patch.northWest, patch.northEast, patch.blend.x), patch.blend.y);
}

Vec3 Heightfield::NormalAt(Vec2 point) const {
    const Patch patch = PatchAt(point);
    const float riseEast =
        glm::mix(patch.southEast - patch.southWest, patch.northEast - patch.northWest, patch.blend.y);
    const float riseNorth =
        glm::mix(patch.northWest - patch.southWest, patch.northEast - patch.southEast, patch.blend.x);
    // The rises are per cell, so the upright part is the cell's width, not 1.
    return glm::normalize(Vec3(-riseEast, _spacing, -riseNorth));
}

std::optional<float> Heightfield::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    const auto clearanceAt = [&](float distance) {
        const Vec3 point = origin + direction * distance;
        return point.y - HeightAt({point.x, point.z});
    };
    // Bounds the number of steps, however large `maxDistance` is.
    const float length = std::min(maxDistance, 2 * glm::distance(_min, max()));

    float from = 0;
    float clearance = clearanceAt(from);
    while (from < length) {
        const float to = std::min(from + _spacing, length);
        const float nextClearance = clearanceAt(to);
        // The clearance is taken to change evenly within a step: 3 and then -1 put the hit three
        // quarters along it.
        if (clearance >= 0 && nextClearance < 0) return glm::mix(from, to, clearance / (clearance - nextClearance));
        from = to;
        clearance = nextClearance;
    }
    return std::nullopt;
}

}  // namespace engine
