#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Handle<Camera> Camera::main() {
    const auto& cameras = Graphics::current().cameras.members();
    return cameras.empty() ? Handle<Camera>() : cameras.back();
}

Viewpoint Camera::viewpoint() const {
    return {object().position(), object().rotation(), _lens};
}

int Camera::pixelWidth() const {
    return Screen::current().width();
}

int Camera::pixelHeight() const {
    return Screen::current().height();
}

float Camera::aspect() const {
    return static_cast<float>(std::max(pixelWidth(), 1)) / static_cast<float>(std::max(pixelHeight(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    constexpr float kLeastDepth = 0.01f;
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    const float halfHeight = std::tan(Radians(_lens.fieldOfView) / 2) * std::max(seen.z, kLeastDepth);
    return {0.5f + seen.x / (2 * halfHeight * aspect()), 0.5f + seen.y / (2 * halfHeight), seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(pixelWidth(), pixelHeight(), 1);
}

void Camera::OnActivate() {
    Graphics::current().cameras.Add(*this);
}

void Camera::OnDeactivate() {
    Graphics::current().cameras.Remove(*this);
}

}  // namespace engine
