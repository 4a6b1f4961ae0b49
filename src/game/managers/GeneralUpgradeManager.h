// The permanent upgrades of the selected general.
#pragma once

#include "game/managers/BaseUpgradeManager.h"

namespace Game {

class GeneralUpgradeManager : public BaseUpgradeManager {
public:
    static inline Handle<GeneralUpgradeManager> instance;

    using BaseUpgradeManager::BaseUpgradeManager;

    std::string GetPlayerPrefsKey(UpgradeType type) const override;

private:
    void OnWake() override;
};

}  // namespace Game
