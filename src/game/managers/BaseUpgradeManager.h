// The permanent upgrades of the selected hero or general: their levels, their prices and their purchase with coins.
// Every answer reloads the levels from the preference store first, so it follows the saved selection at once.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/settings/UpgradeSettings.h"

#include <map>
#include <string>

namespace Game {

struct BaseUpgradeManagerFields {
    const UpgradeSettings* _upgradeSettings = nullptr;
    std::size_t _unitCount = 0;  // how many heroes or generals there are to select from
};

class BaseUpgradeManager : public Component, protected BaseUpgradeManagerFields {
public:
    Event<> raisedUpgrade;

    explicit BaseUpgradeManager(BaseUpgradeManagerFields fields) : BaseUpgradeManagerFields(fields) {}

    int maxLevel() const { return _upgradeSettings->maxLevel; }

    // Reloads the levels of the selected unit, forgetting those read before. Every query begins with this.
    void UpdateUpgrades() const;

    // The level of `type`; 0 for a type that is not offered.
    int GetUpgradeValue(UpgradeType type) const;
    // The price of the next level.
    int GetUpgradeCost(UpgradeType type) const;
    bool GetUpgradeAvailable(UpgradeType type) const;
    // Buys one level, or does nothing when it may not.
    void RaiseUpgradeValue(UpgradeType type);

    // The key under which the selected unit's level of `type` is saved.
    virtual std::string GetPlayerPrefsKey(UpgradeType type) const = 0;

private:
    // The level held in `upgrades`, without reloading; 0 for a type that is not offered.
    int LoadedLevel(UpgradeType type) const;

    mutable std::map<UpgradeType, int> upgrades;  // of the types that are offered
};

}  // namespace Game
