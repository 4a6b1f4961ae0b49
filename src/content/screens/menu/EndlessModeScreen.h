// The endless mode's screen: the best time, and a ladder of the times that pay a reward.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/EndlessModeRewardsController.h"

namespace content {

EndlessModeRewardsController& AddEndlessModeScreen(SceneObject& parent, const Catalog& catalog);

}  // namespace content
