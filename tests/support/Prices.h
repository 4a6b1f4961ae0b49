// What a price says as it was drawn, read from its icons and digits alone, and what the level's settings say that it
// must be. Neither asks the game what it meant to show.
#pragma once

#include <string>
#include <vector>

#include "game/data/Resources.h"
#include "game/world/Contexts.h"
#include "support/DrawnFrame.h"

namespace support {

struct DrawnPrice {
    Game::Resources cost;
    // Each amount as drawn, in the order drawn, as "30 gold".
    std::vector<std::string> amounts;
    // Why the drawing gives no certain price, such as an icon that is no resource's; empty if it does.
    std::string fault;
    // Whether anything of the price was drawn at all.
    bool drawn = false;
};

// The price widget that belongs to a button: beneath it, or beside it in its panel. None if it has none.
const SceneObject* PriceOf(const SceneObject& button);
DrawnPrice ReadPrice(const DrawnFrame& frame, const SceneObject& price);

// As the settings ask, for the building as it stands now.
Game::Resources BuildCost(GameEntity building);
Game::Resources UpgradeCost(GameEntity building);
Game::Resources RepairCost(GameEntity building);
// Of the unit that production button `button` makes.
Game::Resources ProductionCost(GameEntity building, int button);

// As a price shows it: "30 gold 10 wood", or "nothing".
std::string Words(const Game::Resources& cost);

}  // namespace support
