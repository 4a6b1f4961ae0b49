// Makes every file of assets/effects/ loadable as "effects/NAME": an object that plays the effect when it appears.
#pragma once

#include "content/Catalog.h"

namespace content {

void RegisterEffectPrefabs(const Catalog& catalog);

}  // namespace content
