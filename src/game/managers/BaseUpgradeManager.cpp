/*
 * Keeps upgrade levels in the preference store and treats the map as a short-lived copy, which
 * each query rebuilds before it answers. The subclass supplies the key, and so decides whose
 * levels are read and written. A purchase goes from the checks through the wallet to the store,
 * and only then to listeners and analytics.
 */
#include "game/managers/BaseUpgradeManager.h"

#include "engine/storage/Preferences.h"
#include "game/data/Wallet.h"
#include "game/managers/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

void BaseUpgradeManager::UpdateUpgrades() const {
    upgrades.clear();
    for (const UpgradeType type : _upgradeSettings->availableUpgrades) {
        // A type listed twice in the settings is read only once.
        if (upgrades.contains(type)) continue;
        // Health and prices are computed from this, so a level that no purchase could have saved is not passed on.
        upgrades[type] = std::clamp(Preferences::current().GetInt(GetPlayerPrefsKey(type)), 0, maxLevel());
    }
}

int BaseUpgradeManager::GetUpgradeValue(UpgradeType type) const {
    UpdateUpgrades();
    return LoadedLevel(type);
}

int BaseUpgradeManager::GetUpgradeCost(UpgradeType type) const {
    UpdateUpgrades();
    // The price grows by a power of the level: with a base cost of 100 and a multiplier of 1.5,
    // level 0 costs 100 and level 2 costs 225.
    const float growth = std::pow(_upgradeSettings->costMultiplier, static_cast<float>(LoadedLevel(type)));
    return RoundToInt(growth * static_cast<float>(_upgradeSettings->baseCost));
}

bool BaseUpgradeManager::GetUpgradeAvailable(UpgradeType type) const {
    UpdateUpgrades();
    if (LoadedLevel(type) == maxLevel()) return false;
    return Wallet::Balance(CurrencyType::Coin) >= GetUpgradeCost(type);
}

void BaseUpgradeManager::RaiseUpgradeValue(UpgradeType type) {
    UpdateUpgrades();
    if (!upgrades.contains(type) || upgrades.at(type) >= maxLevel()) return;

    const int cost = GetUpgradeCost(type);
    if (Wallet::Balance(CurrencyType::Coin) < cost) return;
    const int balance = Wallet::Spend(CurrencyType::Coin, cost);

    const auto key = GetPlayerPrefsKey(type);
    // GetUpgradeCost has rebuilt the map since the check above, so the entry is looked up again; a
    // reference taken earlier would dangle.
    const int level = ++upgrades.at(type);
    Preferences::current().SetInt(key, level);

    raisedUpgrade();
    AnalyticsManager::instance->LogSpendVirtualCurrencyEvent(fmt::format("{}_to_{}", key, level), CurrencyType::Coin,
                                                             cost, balance);
}

int BaseUpgradeManager::LoadedLevel(UpgradeType type) const {
    const auto level = upgrades.find(type);
    return level == upgrades.end() ? 0 : level->second;
}

}  // namespace Game
