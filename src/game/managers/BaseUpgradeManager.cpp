#include "game/managers/BaseUpgradeManager.h"

#include "engine/storage/Preferences.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

bool BaseUpgradeManager::IsOffered(UpgradeType type) const {
    return std::ranges::count(_upgradeSettings->availableUpgrades, type) > 0;
}

int BaseUpgradeManager::GetUpgradeValue(UpgradeType type) const {
    if (!IsOffered(type)) return 0;
    // Health and prices are computed from this, so a level that no purchase could have saved is not passed on.
    return std::clamp(Preferences::current().GetInt(GetPlayerPrefsKey(type)), 0, maxLevel());
}

int BaseUpgradeManager::GetUpgradeCost(UpgradeType type) const {
    const float growth = std::pow(_upgradeSettings->costMultiplier, static_cast<float>(GetUpgradeValue(type)));
    return RoundToInt(growth * static_cast<float>(_upgradeSettings->baseCost));
}

bool BaseUpgradeManager::GetUpgradeAvailable(UpgradeType type) const {
    return GetUpgradeValue(type) != maxLevel() && Wallet::Balance(CurrencyType::Coin) >= GetUpgradeCost(type);
}

void BaseUpgradeManager::RaiseUpgradeValue(UpgradeType type) {
    if (!IsOffered(type) || !GetUpgradeAvailable(type)) return;

    const auto key = GetPlayerPrefsKey(type);
    const int level = GetUpgradeValue(type) + 1;
    const int cost = GetUpgradeCost(type);
    const int balance = Wallet::Spend(CurrencyType::Coin, cost);
    Preferences::current().SetInt(key, level);

    raisedUpgrade();
    AnalyticsManager::instance->LogSpendVirtualCurrencyEvent(fmt::format("{}_to_{}", key, level), CurrencyType::Coin,
                                                             cost, balance);
}

}  // namespace Game
