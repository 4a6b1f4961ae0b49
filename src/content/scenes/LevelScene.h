// The scene in which every level is played: the camera, the music, the screens and the controller that runs the rules.
// The level itself is loaded into it by address.
#pragma once

#include "content/Catalog.h"
#include "engine/scene/SceneObject.h"

namespace content {

void BuildLevelScene(SceneObject& root, const Catalog& catalog);

}  // namespace content
