// Keyframed motion of a model's rigid nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Where a node sits in its parent.
struct NodePose {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Mat4 matrix() const;
    static NodePose Blend(const NodePose& from, const NodePose& to, float weight);
};

// One entry for each node of a model.
using Pose = std::vector<NodePose>;

struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    struct Track {
        std::size_t node = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;

    // Overwrites what the clip moves and leaves the rest of `pose` alone.
    void Sample(float time, Pose& pose) const;
};

}  // namespace engine
