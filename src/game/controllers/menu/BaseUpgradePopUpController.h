// What the hero pop-up and the general pop-up share: cards that are compared, bought with diamonds and selected, and
// the upgrades of the selected one. It keeps no state; all that it shows comes from the preference store.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/controllers/menu/HeroCardController.h"
#include "game/controllers/menu/UpgradeButtonController.h"
#include "game/managers/BaseUpgradeManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UnitSettings.h"

namespace Game {

struct BaseUpgradePopUpControllerFields {
    Handle<Button> _closeButton;
    const GameSettings* _gameSettings = nullptr;
    Handle<RawImage> _previewRawImage;
    Handle<Image> _previewSelectedIcon;
    Handle<Image> _previewLockedIcon;
    std::vector<Handle<UpgradeButtonController>> _upgradeButtonControllers;
    std::vector<Handle<HeroCardController>> _cards;  // indexed by id
    const UnitsUnlockSettings* _unlockSettings = nullptr;
    Handle<Text> _attackValue;
    Handle<Text> _healthValue;
    Handle<Button> _upgradesTabButton;
};

class BaseUpgradePopUpController : public Component, protected BaseUpgradePopUpControllerFields {
public:
    Event<> closeButtonClick;
    Event<> bought;

protected:
    explicit BaseUpgradePopUpController(BaseUpgradePopUpControllerFields fields)
        : BaseUpgradePopUpControllerFields(std::move(fields)) {}

    void OnActivate() override;
    void OnDeactivate() override;

    virtual BaseUpgradeManager& upgradeManager() const = 0;
    virtual std::string_view selectionKey() const = 0;
    virtual std::string BoughtKey(int id) const = 0;
    virtual const UnitSettings& UnitOf(int id) const = 0;
    virtual bool IsOwnedFromStart(int id) const { return id == 0; }
    // Draws the value that stands beside attack and health, while the upgrade manager answers for `unit`.
    virtual void UpdateThirdValue(const UnitSettings& unit) = 0;

private:
    int selectedId() const;
    bool IsOwned(int id) const;
    int PriceOf(int id) const;

    void OnCardViewButtonClick(int id);
    void OnCardBuyButtonClick(int id);
    void OnCardSelectButtonClick(int id);

    void UpdateCards();
    void UpdatePreviewIcons(int id);
    void UpdateInfoValues(int id);
    void UpdateElements();
};

}  // namespace Game
