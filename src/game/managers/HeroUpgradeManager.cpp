/*
 * Ties the shared upgrade logic to the saved hero selection, read again for each key, so a new
 * selection changes the keys.
 */
#include "game/managers/HeroUpgradeManager.h"

#include "game/data/SavedKeys.h"

namespace Game {

void HeroUpgradeManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
    UpdateUpgrades();
}

std::string HeroUpgradeManager::GetPlayerPrefsKey(UpgradeType type) const {
    return SavedKeys::HeroUpgrade(SavedKeys::ReadIndex(SavedKeys::kSelectedHero, _unitCount), type);
}

}  // namespace Game
