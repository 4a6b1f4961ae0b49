/*
 * Turns a lens and its object's pose into what the screen shows: the vertical field of view for
 * drawing, and viewport or pixel positions for points. Both routes take their height from the same
 * function, so a projected point agrees with the picture. Activation enters the camera in the
 * shared graphics registry, whose last entry is the main camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The screen's short side sees what a 9:16 phone sees across, so that a landscape window frames the stronghold by its
// height as a phone does by its width. Past 9:20 either way, the long side keeps what 9:20 shows and the short one sees
// less.
float HalfHeightAtUnitDepth(const Lens& lens, float aspect) {
    // At 9:16 the factor and the division by aspect cancel, so the lens's own field of view is the
    // vertical one. At 16:9 the half height is 0.5625 of that tangent, and at 3:1 it shrinks
    // further, by 2.22 / 3.
    constexpr float kDesignAspect = 9.0f / 16;
    constexpr float kLongestRatio = 20.0f / 9;
    const float longOverShort = std::max(aspect, 1 / aspect);
    const float acrossShortSide =
        std::tan(Radians(lens.fieldOfView) / 2) * kDesignAspect * std::min(1.0f, kLongestRatio / longOverShort);
    return aspect < 1 ? acrossShortSide / aspect : acrossShortSide;
}

}  // namespace

Handle<Camera> Camera::main() {
    const auto& cameras = Graphics::current().cameras.members();
    return cameras.empty() ? Handle<Camera>() : cameras.back();
}

float Camera::FieldOfView(const Lens& lens, float aspect) {
    return 2 * Degrees(std::atan(HalfHeightAtUnitDepth(lens, aspect)));
}

Viewpoint Camera::viewpoint() const {
    Lens lens = _lens;
    lens.fieldOfView = FieldOfView(_lens, aspect());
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

float Camera::HalfHeight(float aspect) const {
    // The aspect is above 0, so the initial 0 makes the first call compute.
    if (aspect != _seenAspect) {
        _seenAspect = aspect;
        _halfHeight = HalfHeightAtUnitDepth(_lens, aspect);
    }
    return _halfHeight;
}

Camera::View Camera::view() const {
    View view;
    // The conjugate undoes the rotation only because it is of unit length.
    view._toCamera = glm::conjugate(object().rotation());
    view._position = object().position();
    view._aspect = aspect();
    view._halfHeight = HalfHeight(view._aspect);
    view._pixels = Vec2(pixelWidth(), pixelHeight());
    return view;
}

Vec3 Camera::View::ToViewport(Vec3 point) const {
    constexpr float kLeastDepth = 0.01f;
    const Vec3 seen = _toCamera * (point - _position);
    // Clamping the depth avoids dividing by 0 and keeps x and y on their own side for points
    // behind the camera; z is returned unclamped.
    const float halfHeight = _halfHeight * std::max(seen.z, kLeastDepth);
    return {0.5f + seen.x / (2 * halfHeight * _aspect), 0.5f + seen.y / (2 * halfHeight), seen.z};
}

void Camera::OnActivate() {
    Graphics::current().cameras.Add(*this);
}

void Camera::OnDeactivate() {
    Graphics::current().cameras.Remove(*this);
}

}  // namespace engine
