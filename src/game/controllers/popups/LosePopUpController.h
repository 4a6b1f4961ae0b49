// Ends a lost campaign level with the choice between a revive, a retry and the main menu. Activating it shows it.
#pragma once

#include "game/controllers/popups/ReviveOfferController.h"

namespace Game {

struct LosePopUpControllerFields {
    Handle<Button> _mainMenuButton;
    Handle<Button> _retryButton;
};

class LosePopUpController : public ReviveOfferController, private LosePopUpControllerFields {
public:
    LosePopUpController(ReviveOfferFields offer, LosePopUpControllerFields fields)
        : ReviveOfferController(std::move(offer)), LosePopUpControllerFields(fields) {}

private:
    void OnWake() override;
    void OnActivate() override;
};

}  // namespace Game
