#include "engine/scene/Transform.h"

namespace engine {
namespace {

// An axis that was scaled to nothing cannot be scaled back, and stays 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
    return v;
}

}  // namespace

void Transform::setPosition(Vec3 position) {
    setLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(_parentTransform ? glm::conjugate(_parentTransform->rotation()) * rotation : rotation);
}

void Transform::setForward(Vec3 direction) {
    if (SqrLength(direction) > 0) setRotation(LookRotation(direction));
}

Vec3 Transform::TransformPoint(Vec3 point) const {
    const Pose& pose = world();
    return pose.position + pose.rotation * (pose.scale * point);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const Pose& pose = world();
    return Unscale(glm::conjugate(pose.rotation) * (point - pose.position), pose.scale);
}

Mat4 Transform::localToWorld() const {
    const Pose& pose = world();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

void Transform::AttachTo(const Transform* parent, bool keepWorldPose) {
    const Pose before = world();
    _parentTransform = parent;
    Invalidate();
    if (!keepWorldPose) return;
    setPosition(before.position);
    setRotation(before.rotation);
    setLocalScale(parent ? Unscale(before.scale, parent->scale()) : before.scale);
}

void Transform::Refresh() const {
    const std::uint64_t now = changes.load(std::memory_order_relaxed);
    if (_upToDateAt == now) return;
    const Transform& parent = *_parentTransform;
    const Pose& above = parent.world();
    _upToDateAt = now;
    if (_seenParentVersion == parent._version) return;
    _seenParentVersion = parent._version;
    _world = {above.position + above.rotation * (above.scale * _local.position), above.rotation * _local.rotation,
              above.scale * _local.scale};
    ++_version;
}

}  // namespace engine
