// The objects of the hero, the soldiers and the enemies.
#pragma once

#include "content/Catalog.h"

namespace content {

// Registers "units/NAME" for every unit of the catalog.
void RegisterUnitPrefabs(const Catalog& catalog);

}  // namespace content
