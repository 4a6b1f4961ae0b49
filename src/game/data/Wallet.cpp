/*
 * Reads and changes the two balances in the preference store, one integer entry per currency. Add
 * and Spend both go through Change, which reads the stored balance afresh, so no copy is kept here
 * that could fall out of step.
 */
#include "game/data/Wallet.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Wallet {
namespace {

std::string_view KeyOf(CurrencyType currency) {
    return currency == CurrencyType::Diamond ? SavedKeys::kDiamonds : SavedKeys::kCoins;
}

int Change(CurrencyType currency, std::int64_t amount) {
    // The sum is taken in 64 bits, so it cannot overflow before the clamp: 2147483647 plus 10
    // stays at 2147483647.
    const auto balance = std::clamp<std::int64_t>(Balance(currency) + amount, 0, std::numeric_limits<int>::max());
    engine::Preferences::current().SetInt(KeyOf(currency), static_cast<int>(balance));
    return static_cast<int>(balance);
}

}  // namespace

int Balance(CurrencyType currency) {
    return std::max(engine::Preferences::current().GetInt(KeyOf(currency)), 0);
}

int Add(CurrencyType currency, int amount) {
    return Change(currency, amount);
}

int Spend(CurrencyType currency, int price) {
    const int balance = Balance(currency);
    if (price > balance) engine::Log::Error("[Wallet] A price of {} was paid from a balance of {}", price, balance);
    return Change(currency, -std::int64_t{price});
}

}  // namespace Game::Wallet
