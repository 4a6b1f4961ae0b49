// Reads the files of assets/levels/.
#pragma once

#include "content/levels/CampaignLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

// The campaign must hold its maps already, and the catalog its units.
LevelLayout ReadLevel(const DataNode& file, int id, const CampaignLayout& campaign, const Catalog& catalog);

}  // namespace content
