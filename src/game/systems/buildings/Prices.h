// The prices on a building's buttons, all written by one function. The systems price the buttons once a frame, in
// their turn; once the frame's rules, lessons and tweens have run, every price is written again, so that a button that
// came up meanwhile (a building hit, razed or finished after its turn) shows from its first drawn frame what it costs
// now, tinted against the stock of now.
#pragma once

#include <optional>

#include "game/data/Resources.h"
#include "game/world/Contexts.h"

namespace Game {

struct UnitSettings;

// The build, upgrade and repair buttons share one price, written when no production button is named, and can be
// pressed only while the stock covers it.
void ShowPrice(GameEntity building, const Resources& stock, std::optional<int> productionButton = std::nullopt);
// Every price that the set-up buildings show at their levels.
void ShowPrices(const GameGroup& buildings, const Resources& stock);

// The first once the building stands, and the second once it is upgraded, as far as it has production entries.
int ShownProductionButtons(GameEntity building);
// What a production button orders: on the castle, the general chosen in the menu.
const UnitSettings& ProductionOf(GameEntity building, int button);

}  // namespace Game
