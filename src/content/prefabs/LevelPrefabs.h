// Each level is one scene object: its land, the ground that is walked, its buildings and its enemy spawner.
#pragma once

namespace content {

struct Catalog;

void RegisterLevelPrefabs(const Catalog& catalog);

}  // namespace content
