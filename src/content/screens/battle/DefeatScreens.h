// The pop-ups of a lost campaign level and of an ended endless run.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/popups/LosePopUpController.h"
#include "game/controllers/popups/SurvivedPopUpController.h"

namespace content {

LosePopUpController& AddLosePopUp(SceneObject& canvas, const Catalog& catalog);
SurvivedPopUpController& AddSurvivedPopUp(SceneObject& canvas, const Catalog& catalog);

}  // namespace content
