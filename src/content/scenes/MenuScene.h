// The main menu: every screen and pop-up of it, wired to the controller that switches between them.
#pragma once

#include "content/Catalog.h"
#include "engine/scene/SceneObject.h"

namespace content {

void BuildMenuScene(SceneObject& root, const Catalog& catalog);

}  // namespace content
