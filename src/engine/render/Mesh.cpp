/*
 * Builds indexed triangle meshes in which equal vertices are stored once, and packs normals and
 * colours into bytes. Every mesh goes through the same merging constructor, which rewrites the
 * indices to the merged vertices and then measures the bounds. A silhouette goes through it again
 * with positions alone, so corners that differed only in normal, colour or texture position fall
 * together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {
namespace {

using VertexBits = std::array<std::uint32_t, sizeof(Vertex) / sizeof(std::uint32_t)>;

// Equality is by bits, so 0 and -0 count as different. The binding names every field, so a new one
// fails to compile until it is added here.
VertexBits BitsOf(const Vertex& vertex) {
    const auto word = [](auto fourBytes) { return std::bit_cast<std::uint32_t>(fourBytes); };
    const auto& [position, normal, color, uv] = vertex;
    return {word(position.x), word(position.y), word(position.z), word(normal), word(color), word(uv.x), word(uv.y)};
}

// Finds equal vertices by open addressing; a level's ground passes through here while the player waits.
class VertexMerger {
public:
    // Twice the capacity plus one, rounded up to a power of two, lets a mask replace the modulo
    // and keeps slots free, without which a search might never end: a capacity of 12 gives 32
    // slots.
    VertexMerger(std::vector<Vertex>& merged, std::size_t capacity)
        : _merged(merged), _slots(std::bit_ceil(capacity * 2 + 1), kEmpty) {}

    std::uint32_t IndexOf(const Vertex& vertex) {
        const auto bits = BitsOf(vertex);
        for (std::size_t probe = Hash(bits);; ++probe) {
            std::uint32_t& slot = _slots[probe & (_slots.size() - 1)];
            if (slot == kEmpty) {
                slot = static_cast<std::uint32_t>(_merged.size());
                _merged.push_back(vertex);
                return slot;
            }
            if (BitsOf(_merged[slot]) == bits) return slot;
        }
    }

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    static std::size_t Hash(const VertexBits& bits) {
        std::uint64_t hash = 0;
        for (const std::uint32_t word : bits) hash = (std::rotl(hash, 23) ^ word) * 0x9e3779b97f4a7c15U;
        // Multiplication carries changes upward, so the upper half is the better mixed.
        return hash >> 32U;
    }

    std::vector<Vertex>& _merged;
    std::vector<std::uint32_t> _slots;
};

template <class Byte>
Byte Quantize(float value, float lowest) {
    const float scaled = glm::clamp(value, lowest, 1.0f) * std::numeric_limits<Byte>::max();
    // The cast cuts toward zero, so half a step is added away from it first: -0.5 as a signed byte
    // is -63.5 and becomes -64. The lowest signed value is -127.
    return static_cast<Byte>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

}  // namespace

Vertex Vertex::Pack(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    const auto axis = [](float value) { return Quantize<std::int8_t>(value, -1); };
    const auto channel = [](float value) { return Quantize<std::uint8_t>(value, 0); };
    return {position,
            {axis(normal.x), axis(normal.y), axis(normal.z), 0},
            {channel(color.r), channel(color.g), channel(color.b), channel(color.a)},
            uv};
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 half = size() * 0.5f;
    const Vec3 middle(transform * Vec4(center(), 1));
    // Each axis of the box adds its absolute extent, so the result encloses the turned box. Half
    // sizes (2, 1, 1) turned by 90 degrees about z reach (1, 2, 1).
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {middle - reach, middle + reach};
}

Mesh::Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    // There are never more distinct vertices than either list has entries. Vertices that no index
    // names are dropped, and an index out of range throws.
    VertexMerger merger(_vertices, std::min(vertices.size(), indices.size()));
    _indices.reserve(indices.size());
    for (const std::uint32_t index : indices) _indices.push_back(merger.IndexOf(vertices.at(index)));
    _vertices.shrink_to_fit();

    // Starting at a vertex keeps the origin out of the bounds; an empty mesh keeps zero bounds.
    if (!_vertices.empty()) _bounds = {_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices) _bounds = _bounds.Joined({vertex.position, vertex.position});
}

Mesh Mesh::Silhouette() const {
    std::vector<Vertex> corners;
    corners.reserve(_vertices.size());
    for (const Vertex& vertex : _vertices) corners.push_back({.position = vertex.position});
    return {corners, _indices};
}

}  // namespace engine
