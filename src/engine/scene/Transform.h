// A position, rotation and scale relative to a parent, and what they come to in the world.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Transform {
public:
    Vec3 localPosition() const { return _local.position; }
    Quat localRotation() const { return _local.rotation; }
    Vec3 localScale() const { return _local.scale; }
    void setLocalPosition(Vec3 position) { Change(_local.position, position); }
    void setLocalRotation(Quat rotation) { Change(_local.rotation, rotation); }
    void setLocalScale(Vec3 scale) { Change(_local.scale, scale); }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // Leaves the rotation as it is when the direction is zero.
    void setForward(Vec3 direction);
    // Turns about the object's own axes.
    void Rotate(Quat turn) { setLocalRotation(glm::normalize(_local.rotation * turn)); }

    // From the object's own space to the world, and back.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Mat4 localToWorld() const;

    // Changes whenever the world pose does, so that what is derived from the pose can be kept.
    std::uint64_t poseVersion() const {
        if (_parentTransform) Refresh();
        return _version;
    }

protected:
    void AttachTo(const Transform* parent, bool keepWorldPose);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Pose& world() const {
        if (!_parentTransform) return _local;
        Refresh();
        return _world;
    }
    void Refresh() const;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate() {
        ++_version;
        _seenParentVersion = 0;
        changes.fetch_add(1, std::memory_order_relaxed);
    }

    // Of every transform: one that was brought up to date since the last change anywhere is up to date still, and
    // need not ask its parents.
    static inline std::atomic<std::uint64_t> changes{1};

    Pose _local;
    const Transform* _parentTransform = nullptr;
    mutable Pose _world;
    mutable std::uint64_t _version = 1;
    mutable std::uint64_t _seenParentVersion = 0;
    mutable std::uint64_t _upToDateAt = 0;
};

}  // namespace engine
