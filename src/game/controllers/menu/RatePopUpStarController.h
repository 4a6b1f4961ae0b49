// One of the rating prompt's stars.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Game {

struct RatePopUpStarControllerFields {
    Handle<Button> _button;
    Handle<Image> _image;
    Color _activeStarColor;
    Color _inactiveStarColor;
};

// Holds no rating of its own: the prompt tells it separately whether to light up and whether to
// react to presses.
class RatePopUpStarController : public Component, private RatePopUpStarControllerFields {
public:
    explicit RatePopUpStarController(RatePopUpStarControllerFields fields) : RatePopUpStarControllerFields(fields) {}

    // Only recolours the image; the star stays visible and its button is unaffected.
    void SetActive(bool value) { _image->setColor(value ? _activeStarColor : _inactiveStarColor); }
    void SetInteractable(bool value) { _button->setInteractable(value); }
};

}  // namespace Game
