// The pop-up of a won level.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/popups/WinPopUpController.h"

namespace content {

WinPopUpController& AddWinPopUp(SceneObject& canvas, const Catalog& catalog);

}  // namespace content
