// The five days of the reward streak, the last one as the grand prize.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/DailyRewardsController.h"

namespace content {

DailyRewardsController& AddDailyRewards(SceneObject& parent, const Catalog& catalog);

}  // namespace content
