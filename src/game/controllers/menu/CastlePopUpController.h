// The pop-up behind the castle button, which holds the list of flags.
#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "game/controllers/menu/FlagsPopUpController.h"

namespace Game {

// Passes the close button's click on as an event and lets the owner of the pop-up refresh the flag
// list inside it.
struct CastlePopUpControllerFields {
    Handle<Button> _closeButton;
    Handle<FlagsPopUpController> _flagsPopUpController;
};

class CastlePopUpController : public Component, private CastlePopUpControllerFields {
public:
    explicit CastlePopUpController(CastlePopUpControllerFields fields) : CastlePopUpControllerFields(fields) {}

    Event<> closeButtonClick;

    // Brings the list up to date with the stored balance and choice. The second call also ends any
    // preview, so the picture and the model go back to the chosen flag.
    void UpdateFlagsPopUp() {
        _flagsPopUpController->UpdateInteractableBuyButtons();
        _flagsPopUpController->UpdateSelectedButtons();
    }

private:
    void OnActivate() override { _closeButton->click.Add(*this, std::ref(closeButtonClick)); }
    void OnDeactivate() override { _closeButton->click.Clear(); }
};

}  // namespace Game
