/*
 * Turns keyframes into node poses, and poses into matrices. Each track writes one property of one
 * node, so several tracks together build up a node's pose.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// Keys hold x, y, z, w, but this constructor takes w first.
Quat ToQuat(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

void SampleTrack(const AnimationClip::Track& track, float time, NodePose& pose) {
    // With keys at 0, 0.5 and 1, time 0.75 gives keys 1 and 2 and weight 0.5. Before the first key
    // or after the last, both indices meet on one key, the span is 0 and that key holds. The times
    // must be sorted and not empty.
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    const std::size_t from = later == 0 ? 0 : later - 1;
    const std::size_t to = std::min(later, track.times.size() - 1);
    const float span = track.times[to] - track.times[from];
    const float weight = track.stepped || span <= 0 ? 0 : (time - track.times[from]) / span;

    switch (track.property) {
        case AnimationClip::Property::Position:
            pose.position = Vec3(glm::mix(track.values[from], track.values[to], weight));
            break;
        case AnimationClip::Property::Rotation:
            pose.rotation = glm::slerp(ToQuat(track.values[from]), ToQuat(track.values[to]), weight);
            break;
        case AnimationClip::Property::Scale:
            pose.scale = Vec3(glm::mix(track.values[from], track.values[to], weight));
            break;
    }
}

}  // namespace

Mat4 NodePose::matrix() const {
    Mat4 result = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale apply before the rotation.
    for (int axis = 0; axis < 3; ++axis) result[axis] *= scale[axis];
    result[3] = Vec4(position, 1);
    return result;
}

NodePose NodePose::Blend(const NodePose& from, const NodePose& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

// `pose` must already have an entry for each node that a track names.
void AnimationClip::Sample(float time, Pose& pose) const {
    for (const Track& track : tracks) SampleTrack(track, time, pose[track.node]);
}

}  // namespace engine
