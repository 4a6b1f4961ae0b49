// The card of one hero or general: its portrait, and the buttons that view, buy and select it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"

namespace Game {

struct HeroCardControllerFields {
    Handle<SceneObject> _selectedIcon;
    Handle<SceneObject> _viewIcon;
    Handle<Text> _costText;
    Handle<Button> _viewButton;
    Handle<Button> _selectButton;
    Handle<Button> _buyButton;
    Handle<RawImage> _rawImage;
};

class HeroCardController : public Component, private HeroCardControllerFields {
public:
    explicit HeroCardController(HeroCardControllerFields fields) : HeroCardControllerFields(fields) {}

    // Each with the card's id.
    Event<int> viewButtonClick;
    Event<int> selectButtonClick;
    Event<int> buyButtonClick;

    void Init(int id, bool selected, bool bought, int cost);
    void SetSelected(bool value);
    void SetBought(bool value);
    void SetCost(int cost, CurrencyType /*currencyType*/) { _costText->SetNumber(cost); }
    void SetInteractableBuyButton(bool value) { _buyButton->setInteractable(value); }
    const TextureRef& GetRawImageTexture() const { return _rawImage->texture(); }

private:
    int _id = 0;
};

}  // namespace Game
