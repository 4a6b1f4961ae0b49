// The player's coins and diamonds. They live in the preference store; whoever pays or charges does so through these.
#pragma once

#include "game/data/Enums.h"

namespace Game::Wallet {

int Balance(CurrencyType currency);

// Returns the new balance, which stops at the largest integer instead of wrapping into debt.
int Add(CurrencyType currency, int amount);

// Returns the new balance. The caller has tested that the balance covers the price.
int Spend(CurrencyType currency, int price);

}  // namespace Game::Wallet
