// A chapter's nine rewards, three by three, beneath the bar of its stars.
#pragma once

#include "content/Catalog.h"
#include "game/controllers/menu/ChapterRewardsController.h"

namespace content {

ChapterRewardsController& AddChapterRewards(SceneObject& parent, const Catalog& catalog);

}  // namespace content
