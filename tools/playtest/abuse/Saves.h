// Saved progress to start from, written into the running game's preference store.
#pragma once

#include "content/Catalog.h"
#include "engine/core/Random.h"

namespace playtest {

// A player who has got some way into the campaign, with a full wallet and a few cards.
void WriteAdvancedSave(const content::Catalog& catalog, engine::RandomStream& random);

// Extreme and wrongly typed values; each key that the game uses gets one with the given chance.
void WriteHostileSave(const content::Catalog& catalog, engine::RandomStream& random, float chance);

}  // namespace playtest
