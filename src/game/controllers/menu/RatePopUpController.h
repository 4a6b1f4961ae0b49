// Asks the player, once, for a rating. A good one opens the game's store page; a poor one asks what was wrong and
// mails the answer.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/Prelude.h"
#include "game/controllers/menu/RatePopUpStarController.h"

namespace Game {

struct RatePopUpControllerFields {
    std::string _productName;
    std::string _applicationId;
    std::vector<Handle<RatePopUpStarController>> _stars;
    Handle<TextField> _inputField;
    Handle<Button> _sendButton;
    Handle<Text> _inputLimit;
};

class RatePopUpController : public Component, private RatePopUpControllerFields {
public:
    explicit RatePopUpController(RatePopUpControllerFields fields) : RatePopUpControllerFields(std::move(fields)) {}

    // Does nothing when the prompt has been shown before.
    void TryShow();
    // Each star's button is bound to this, with its number.
    void ChoiceRate(int value);

private:
    static constexpr int _minRate = 4;

    void OnWake() override;
    void OnActivate() override;

    void UpdateStarsActive();
    void SetStarsInteractable(bool value);
    void SetFeedbackShown(bool value);
    void UpdateSendButtonInteractable();
    void UpdateInputLimit(std::string_view value);
    void SendEmail() const;

    int _rate = 0;
};

}  // namespace Game
