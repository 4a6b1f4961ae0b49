// The auto-player's progress between levels: what it buys with its coins, and what it would have by a given level.
#pragma once

#include <optional>

#include "content/Catalog.h"
#include "game/managers/BaseUpgradeManager.h"

namespace support {

struct UpgradeChoice {
    bool forGeneral = false;
    Game::UpgradeType type = Game::UpgradeType::Attack;

    Game::BaseUpgradeManager& manager() const;
};

// The cheapest of the upgrades worth having, if the wallet covers it.
std::optional<UpgradeChoice> ChooseUpgrade();

// Saves the levels before this one as won with two and three stars by turns, and the coins of that as spent. The game
// must have booted.
void SkipToLevel(const content::Catalog& catalog, int levelId);

}  // namespace support
