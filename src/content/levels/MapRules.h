// What a map must be like for a battle on it to work.
#pragma once

#include "content/levels/Map.h"
#include "engine/assets/DataNode.h"

namespace content {

// Every building has open, level ground, and the hero can walk to it and to every spawn point, with the wall standing.
// Fails at the field of `file` that breaks this.
void CheckMap(const Map& map, const DataNode& file);

}  // namespace content
