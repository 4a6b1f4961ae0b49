// The small things of a battle: projectiles, the dropped coin and the rally banner.
#pragma once

#include "content/Catalog.h"

namespace content {

void RegisterPropPrefabs(const Catalog& catalog);

}  // namespace content
