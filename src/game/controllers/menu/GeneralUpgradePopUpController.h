// The cards and upgrades of the generals, one of whom the castle hires. It stays locked until the first chapter's last
// level has been won.
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/controllers/menu/BaseUpgradePopUpController.h"
#include "game/data/SavedKeys.h"
#include "game/managers/BaseUpgradeManager.h"
#include "game/settings/UnitSettings.h"

namespace Game {

struct GeneralUpgradePopUpControllerFields {
    Handle<Text> _cooldownValue;
    Handle<SceneObject> _lock;
};

class GeneralUpgradePopUpController : public BaseUpgradePopUpController, private GeneralUpgradePopUpControllerFields {
public:
    static constexpr int kUnlockingLevelId = 9;

    GeneralUpgradePopUpController(BaseUpgradePopUpControllerFields shared, GeneralUpgradePopUpControllerFields own)
        : BaseUpgradePopUpController(std::move(shared)), GeneralUpgradePopUpControllerFields(own) {}

private:
    static constexpr int _generalBaseProductionTime = 30;

    void OnActivate() override;

    BaseUpgradeManager& upgradeManager() const override;
    std::string_view selectionKey() const override { return SavedKeys::kSelectedGeneral; }
    std::string BoughtKey(int id) const override { return SavedKeys::GeneralBought(id); }
    const UnitSettings& UnitOf(int id) const override { return *_gameSettings->generals.at(id); }
    void UpdateThirdValue(const UnitSettings& unit) override;
};

}  // namespace Game
