// One flag in the castle's list. It is previewed and bought while it is not owned, and selected once it is.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/Enums.h"

namespace Game {

struct FlagButtonControllerFields {
    Handle<RawImage> _flagImage;
    Handle<Button> _selectButton;
    Handle<Button> _buyButton;
    Handle<SceneObject> _selectedIcon;
    Handle<Button> _previewButton;
    Handle<Text> _costText;
    Handle<Image> _goldIcon;
    Handle<Image> _diamondIcon;
    Color _goldTextColor;
    Color _diamondTextColor;
    Handle<SceneObject> _cost;
};

class FlagButtonController : public Component, private FlagButtonControllerFields {
public:
    explicit FlagButtonController(FlagButtonControllerFields fields) : FlagButtonControllerFields(fields) {}

    // Each with the flag's id.
    Event<int> selectButtonClick;
    Event<int> buyButtonClick;
    Event<int> previewButtonClick;

    void Init(int id, TextureRef flagsTexture, Vec2 offset, bool selected, bool bought, int cost,
              CurrencyType currencyType);
    void SetCost(int cost, CurrencyType currencyType);
    void SetBought(bool value);
    void SetSelected(bool value);
    void SetInteractableBuyButton(bool value) { _buyButton->setInteractable(value); }

private:
    int _id = 0;
};

}  // namespace Game
