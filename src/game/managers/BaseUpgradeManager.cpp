#include "game/managers/BaseUpgradeManager.h"

#include "engine/storage/Preferences.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

void BaseUpgradeManager::UpdateUpgrades() const {
    for (const UpgradeType type : _upgradeSettings->availableUpgrades) {
        // Health and prices are computed from this, so a level that no purchase could have saved is not passed on.
        upgrades[type] = std::clamp(Preferences::current().GetInt(GetPlayerPrefsKey(type)), 0, maxLevel());
    }
}

int BaseUpgradeManager::GetUpgradeValue(UpgradeType type) const {
    UpdateUpgrades();
    return upgrades.contains(type) ? upgrades.at(type) : 0;
}

int BaseUpgradeManager::GetUpgradeCost(UpgradeType type) const {
    const float growth = std::pow(_upgradeSettings->costMultiplier, static_cast<float>(GetUpgradeValue(type)));
    return RoundToInt(growth * static_cast<float>(_upgradeSettings->baseCost));
}

bool BaseUpgradeManager::GetUpgradeAvailable(UpgradeType type) const {
    return GetUpgradeValue(type) != maxLevel() && Wallet::Balance(CurrencyType::Coin) >= GetUpgradeCost(type);
}

void BaseUpgradeManager::RaiseUpgradeValue(UpgradeType type) {
    if (!GetUpgradeAvailable(type) || !upgrades.contains(type)) return;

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
