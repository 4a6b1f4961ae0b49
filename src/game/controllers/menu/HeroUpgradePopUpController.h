// The cards and upgrades of the heroes, one of whom the player steers in battle.
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/controllers/menu/BaseUpgradePopUpController.h"
#include "game/data/SavedKeys.h"
#include "game/managers/BaseUpgradeManager.h"
#include "game/settings/UnitSettings.h"

namespace Game {

struct HeroUpgradePopUpControllerFields {
    // Written by UpdateThirdValue with the speed at the current upgrade level.
    Handle<Text> _speedValue;
};

// Answers the questions the shared pop-up leaves open: which manager, saved keys and units to use,
// and which ids need no purchase.
class HeroUpgradePopUpController : public BaseUpgradePopUpController, private HeroUpgradePopUpControllerFields {
public:
    HeroUpgradePopUpController(BaseUpgradePopUpControllerFields shared, HeroUpgradePopUpControllerFields own)
        : BaseUpgradePopUpController(std::move(shared)), HeroUpgradePopUpControllerFields(own) {}

private:
    // Looked up at each call, so the manager must exist by the time the pop-up uses it.
    BaseUpgradeManager& upgradeManager() const override;
    std::string_view selectionKey() const override { return SavedKeys::kSelectedHero; }
    std::string BoughtKey(int id) const override { return SavedKeys::HeroBought(id); }
    // Refers to the settings' own unit, not to a copy.
    const UnitSettings& UnitOf(int id) const override { return *_gameSettings->heroes.at(id); }
    // Ids 0 and 2 are owned without buying; id 1 is not.
    bool IsOwnedFromStart(int id) const override { return id == 0 || id == 2; }
    void UpdateThirdValue(const UnitSettings& unit) override;
};

}  // namespace Game
