// One kind of upgrade of the selected hero or general: a pip for each level bought, and the price of the next.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/managers/BaseUpgradeManager.h"

namespace Game {

struct UpgradeButtonControllerFields {
    UpgradeType _type = UpgradeType::Attack;
    std::vector<Handle<SceneObject>> _upgradePoints;
    Handle<Text> _costValue;  // its parent holds the whole price display
    Handle<Button> _buyButton;
};

class UpgradeButtonController : public Component, private UpgradeButtonControllerFields {
public:
    explicit UpgradeButtonController(UpgradeButtonControllerFields fields)
        : UpgradeButtonControllerFields(std::move(fields)) {}

    // Raised by every click, whether or not it bought a level.
    Event<> buy;

    // Must be called before the row first becomes active.
    void SetUpgradeManager(BaseUpgradeManager& upgradeManager) { _upgradeManager = upgradeManager; }
    void UpdateElements();

private:
    void OnActivate() override;
    void OnDeactivate() override { _buyButton->click.Clear(); }

    Handle<BaseUpgradeManager> _upgradeManager;
};

}  // namespace Game
