// Reads the files of assets/levels/. Sites and roads are named by the map, and only `map` and `waves` must be there:
//
//     map: crossroads
//     wall: plot                              # or: built
//     built: {farm: west}                     # what stands from the start
//     plots: {tower: [gate_west, gate_east]}  # what the player may build
//     waves:
//       - {at: 40, from: south, every: 0.8, units: {raider: 6, poacher: 2}}
#pragma once

#include "content/levels/CampaignLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

// The campaign must hold its maps already, and the catalog its units.
LevelLayout ReadLevel(const DataNode& file, int id, const CampaignLayout& campaign, const Catalog& catalog);

}  // namespace content
