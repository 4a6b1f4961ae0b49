// The permanent upgrades of the selected hero.
#pragma once

#include "game/managers/BaseUpgradeManager.h"

namespace Game {

class HeroUpgradeManager : public BaseUpgradeManager {
public:
    static inline Handle<HeroUpgradeManager> instance;

    using BaseUpgradeManager::BaseUpgradeManager;

    std::string GetPlayerPrefsKey(UpgradeType type) const override;

private:
    void OnWake() override;
};

}  // namespace Game
