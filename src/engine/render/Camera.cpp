#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A tall phone sees more above and below than a 9:16 one, rather than less at the sides.
float HalfHeightAtUnitDepth(const Lens& lens, float aspect) {
    constexpr float kDesignAspect = 9.0f / 16;
    constexpr float kTallestAspect = 9.0f / 20;
    return std::tan(Radians(lens.fieldOfView) / 2) * kDesignAspect / std::clamp(aspect, kTallestAspect, kDesignAspect);
}

}  // namespace

Handle<Camera> Camera::main() {
    const auto& cameras = Graphics::current().cameras.members();
    return cameras.empty() ? Handle<Camera>() : cameras.back();
}

Viewpoint Camera::viewpoint() const {
    Lens lens = _lens;
    lens.fieldOfView = 2 * Degrees(std::atan(HalfHeightAtUnitDepth(_lens, aspect())));
    return {object().position(), object().rotation(), lens};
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
    const float halfHeight = HalfHeightAtUnitDepth(_lens, aspect()) * std::max(seen.z, kLeastDepth);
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
