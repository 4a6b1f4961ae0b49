// The tutorial's manager with its widgets: the message panel, two pointing hands and the joystick hint.
#pragma once

#include "content/Catalog.h"
#include "engine/scene/SceneObject.h"

namespace content {

void AddTutorial(SceneObject& bootRoot, const Catalog& catalog);

}  // namespace content
