#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Where a ray met a collider.
struct RayHit {
    float distance = 0;
    Vec3 normal{0};
    Handle<SceneObject> object{};
};

}  // namespace engine
