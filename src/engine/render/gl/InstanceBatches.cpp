/*
 * Turns a list of items into one array of per-instance data and a list of batches that are ranges
 * of it. Gather sorts, groups and uploads; Draw then points the instance attributes at one batch's
 * range, so it needs the buffer of the latest Gather.
 */
#include "engine/render/gl/InstanceBatches.h"

#include <algorithm>
#include <tuple>

namespace engine::gl {
namespace {

auto SortKey(const View::Item* item) {
    const Material& material = *item->material;
    // False sorts before true, so opaque casters lead. The pointers have no meaningful order and
    // serve to bring equal ones together.
    return std::tuple(material.translucent, !material.castsShadow, material.shading, material.texture.get(), item->mesh,
                      item->material);
}

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

void InstanceBatches::Gather(const std::vector<View::Item>& items) {
    _order.clear();
    _instances.clear();
    _batches.clear();
    for (const View::Item& item : items) _order.push_back(&item);
    std::ranges::stable_sort(_order, {}, SortKey);

    for (const View::Item* item : _order) {
        if (_batches.empty() || _batches.back().mesh != item->mesh || _batches.back().material != item->material) {
            _batches.push_back({item->mesh, item->material, static_cast<int>(_instances.size()), 0});
        }
        ++_batches.back().count;
        // The last row of a placement is (0, 0, 0, 1), so three rows are enough.
        const Mat4 rows = glm::transpose(item->transform);
        const Vec4 tint = ToVector(item->material->color) * ToVector(item->styling.tint);
        _instances.push_back({{rows[0], rows[1], rows[2]}, tint, item->styling.sway});
    }
    Upload<Instance>(_buffer, GL_ARRAY_BUFFER, _instances, GL_STREAM_DRAW);
}

void InstanceBatches::Draw(const Batch& batch, const MeshBuffers& buffers) const {
    buffers.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.id());
    GLuint location = MeshBuffers::kFirstFreeAttribute;
    // The draw call has no parameter for a first instance, so the attributes themselves start at
    // the batch's first one.
    std::size_t offset = static_cast<std::size_t>(batch.first) * sizeof(Instance);
    for (const int components : {4, 4, 4, 4, 1}) {
        SetAttribute(location, components, GL_FLOAT, sizeof(Instance), offset);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location++, 1);
        offset += static_cast<std::size_t>(components) * sizeof(float);
    }
    buffers.Draw(batch.count);
}

}  // namespace engine::gl
