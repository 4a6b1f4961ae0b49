// What a level must offer for its prices to mean anything.
#pragma once

#include "content/levels/LevelLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

struct Catalog;

// Every price that the level shows can be paid there: each resource that a building, its upgrade or its recruits ask
// for is in the starting stock or yielded by a building that the level has or may build. Fails at the field of
// `file` that breaks this. The catalog must hold its settings already.
void CheckPrices(const LevelLayout& level, const DataNode& file, const Catalog& catalog);

}  // namespace content
