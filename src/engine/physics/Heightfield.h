// The height of the ground, sampled on a square grid and blended between the samples.
// Points are (x, z) in the world; beyond the grid the height of its edge goes on.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Heightfield {
public:
    // Samples `heightAt` every `spacing` metres over the rectangle from `min` to `max`.
    Heightfield(Vec2 min, Vec2 max, float spacing, const std::function<float(Vec2)>& heightAt);

    Vec2 min() const { return _min; }
    Vec2 max() const { return _min + Vec2(_columns - 1, _rows - 1) * _spacing; }

    float HeightAt(Vec2 point) const;
    Vec3 NormalAt(Vec2 point) const;

    // How far along a unit direction a ray first comes down through the ground. Rising through it is no hit.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    // The four samples around a point, and where the point lies between them.
    struct Patch {
        float southWest, southEast, northWest, northEast;
        Vec2 blend;
    };

    Patch PatchAt(Vec2 point) const;

    Vec2 _min;
    float _spacing;
    int _columns;
    int _rows;
    std::vector<float> _heights;
};

}  // namespace engine
