// The button that orders a unit from a building: with its price, its progress and a mark while production repeats.
#pragma once

#include "engine/ui/Button.h"
#include "game/controllers/hud/CostController.h"

namespace Game {

struct ProductionButtonControllerFields {
    Handle<Button> _button;
    Handle<Image> _filler;
    Handle<Image> _infinity;
    Handle<CostController> _costController;
};

class ProductionButtonController : public Component, private ProductionButtonControllerFields {
public:
    explicit ProductionButtonController(const ProductionButtonControllerFields& fields)
        : ProductionButtonControllerFields(fields) {}

    // A tap, and a hold. A hold also counts while the button is not interactable.
    Event<> click;
    Event<> press;
    void Press() { press(); }

    bool interactable() const { return _button->interactable(); }
    void setInteractable(bool value) { _button->setInteractable(value); }
    void SetInfinity(bool value) { _infinity->object().SetActive(value); }
    void SetTimer(float value) { _filler->setFillAmount(value); }
    void SetCost(Resources cost, Resources resources) { _costController->SetValues(cost, resources); }

private:
    void OnWake() override {
        _button->click.Add(*this, [this] { click(); });
    }
};

}  // namespace Game
