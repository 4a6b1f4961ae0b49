// Triangles with coloured vertices. A triangle faces the way that cross(b - a, c - a) points, which is clockwise on
// screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{};
    std::array<std::int8_t, 4> normal{};
    std::array<std::uint8_t, 4> color{};
    Vec2 uv{};

    // `color` is as the screen shows it (sRGB).
    static Vertex Pack(Vec3 position, Vec3 normal, Color color, Vec2 uv = {});
};

struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    Bounds Transformed(const Mat4& transform) const;
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    // Equal vertices are merged, so callers need not share them.
    Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    // The same shape with vertices that differ only in position: far fewer, and all that a shadow needs.
    Mesh Silhouette() const;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const Bounds& bounds() const { return _bounds; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
