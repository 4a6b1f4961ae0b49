// Shows the player's coins and diamonds.
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct CurrencyInfoControllerFields {
    Handle<Text> _coinsValue;
    Handle<Text> _diamondsValue;
};

class CurrencyInfoController : public Component, private CurrencyInfoControllerFields {
public:
    explicit CurrencyInfoController(CurrencyInfoControllerFields fields) : CurrencyInfoControllerFields(fields) {}

    // Nothing here follows the wallet, so code that changes a balance while this is on screen has
    // to call it, as the flag list does after a purchase.
    void UpdateValues();

private:
    void OnActivate() override { UpdateValues(); }
};

}  // namespace Game
