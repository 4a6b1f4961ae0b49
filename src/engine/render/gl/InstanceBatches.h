// Sorts a view's items so that all the copies of one mesh and material are drawn by a single call.
#pragma once

#include <array>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/gl/MeshCache.h"

namespace engine::gl {

class InstanceBatches {
public:
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        int first;
        int count;
    };

    // Solid things come first, then the ground that they hide, then what is translucent.
    void Gather(const std::vector<View::Item>& items);

    const std::vector<Batch>& batches() const { return _batches; }
    void Draw(const Batch& batch, const MeshBuffers& buffers) const;

private:
    struct Instance {
        std::array<Vec4, 3> placementRows;
        Vec4 tint;
        float sway;
    };

    std::vector<const View::Item*> _order;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    Buffer _buffer;
};

}  // namespace engine::gl
