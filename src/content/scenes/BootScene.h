// The first scene of every launch: the managers that last for the whole run, and the start-up that leads to the menu.
#pragma once

#include "content/Catalog.h"
#include "engine/scene/SceneObject.h"

namespace content {

void BuildBootScene(SceneObject& root, const Catalog& catalog);

}  // namespace content
