// The first thing that the player sees: the game's name over a stronghold, and the ways on.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/MainMenuController.h"

namespace content {

MainMenuController& AddStartPanel(SceneObject& parent, const Catalog& catalog);

}  // namespace content
