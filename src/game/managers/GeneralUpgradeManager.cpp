/*
 * Ties the shared upgrade logic to the saved general selection, read again for each key, so a new
 * selection changes the keys.
 */
#include "game/managers/GeneralUpgradeManager.h"

#include "game/data/SavedKeys.h"

namespace Game {

void GeneralUpgradeManager::OnWake() {
    object().KeepAcrossScenes();
    instance = this;
    UpdateUpgrades();
}

std::string GeneralUpgradeManager::GetPlayerPrefsKey(UpgradeType type) const {
    return SavedKeys::GeneralUpgrade(SavedKeys::ReadIndex(SavedKeys::kSelectedGeneral, _unitCount), type);
}

}  // namespace Game
