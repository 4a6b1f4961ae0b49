// What a level must offer for its prices to mean anything.
#pragma once

#include "content/levels/LevelLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

struct Catalog;

// Every price that the level shows can be paid there: each resource that a building, its upgrade or its recruits ask
// for is yielded by a building that the level has, or can pay for, or else the starting stock holds that much of it.
// Fails at the field of `file` that breaks this. The catalog must hold its settings already.
void CheckPrices(const LevelLayout& level, const DataNode& file, const Catalog& catalog);

}  // namespace content
