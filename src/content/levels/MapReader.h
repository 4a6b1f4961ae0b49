// Reads the files of assets/lands/ and assets/maps/. A stroke is written `{at: [x, z], radius: r}` for a disc, and
// `{along: [[x, z], ...], radius: r}` for a line.
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/levels/CampaignLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

Land ReadLand(const DataNode& file, std::string name, const ArtLibrary& art);
// The campaign must hold its lands already.
Map ReadMap(const DataNode& file, std::string name, const CampaignLayout& campaign);

}  // namespace content
