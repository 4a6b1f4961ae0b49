/*
 * Turns a position, a rotation and a lens into a left-handed projection, and points of the picture
 * into rays.
 */
#include "engine/render/Viewpoint.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Viewpoint Viewpoint::LookingAt(Vec3 position, Vec3 target, float fieldOfView) {
    // The target must differ from the position and not lie straight above or below it.
    const Quat rotation = glm::quatLookAtLH(glm::normalize(target - position), Vec3(0, 1, 0));
    return {position, rotation, {fieldOfView, glm::distance(position, target)}};
}

Mat4 Viewpoint::Projection(float aspect) const {
    const Mat4 perspective = glm::perspectiveLH_NO(Radians(lens.fieldOfView), aspect, lens.focus / 10, lens.focus * 5);
    // The conjugate of a unit quaternion is its inverse, so this undoes the camera's placement.
    return glm::translate(perspective * glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 Viewpoint::RayThrough(Vec2 point, float aspect) const {
    const float spread = std::tan(Radians(lens.fieldOfView) / 2);
    return rotation * Vec3(point.x * spread * aspect, point.y * spread, 1);
}

}  // namespace engine
