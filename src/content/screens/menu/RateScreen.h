// The rating prompt, with the feedback form that a poor rating opens.
#pragma once

#include "content/Prelude.h"
#include "game/controllers/menu/RatePopUpController.h"

namespace content {

RatePopUpController& AddRatePopUp(SceneObject& parent);

}  // namespace content
