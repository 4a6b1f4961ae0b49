// What the lose and survived pop-ups share: the offer of a level's one revive, for diamonds or for an advertisement.
#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct GameSettings;

struct ReviveOfferFields {
    const GameSettings* _gameSettings = nullptr;
    Handle<SceneObject> _contentA;  // the offer
    LocalizedString _reviveDiamondsLocalizedString;
    Handle<Text> _reviveDiamondsTitle;
    Handle<Text> _reviveDiamondsValue;
    Handle<Button> _reviveVideoAdButton;
    Handle<Button> _reviveDiamondsButton;
    Handle<SceneObject> _contentB;  // takes the offer's place
};

class ReviveOfferController : public Component, protected ReviveOfferFields {
public:
    void Revive();

protected:
    explicit ReviveOfferController(ReviveOfferFields fields) : ReviveOfferFields(std::move(fields)) {}

    void OnWake() override;
    void ShowOffer(bool offered);
    static void ReportLoss();

private:
    static constexpr std::string_view _placement = "LosePopUpRevive";

    bool CanRevive() const;
    void ReviveForDiamonds();
};

}  // namespace Game
