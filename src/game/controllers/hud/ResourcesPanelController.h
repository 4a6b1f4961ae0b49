// Shows the level's stock of the four resources.
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/Resources.h"

namespace Game {

struct ResourcesPanelControllerFields {
    Handle<Text> _goldValue, _foodValue, _woodValue, _stoneValue;
    // Needed only for their positions, which the getters below report; SetValues leaves them
    // alone.
    Handle<UiRect> _goldIcon, _foodIcon, _woodIcon, _stoneIcon;
};

class ResourcesPanelController : public Component, private ResourcesPanelControllerFields {
public:
    explicit ResourcesPanelController(const ResourcesPanelControllerFields& fields)
        : ResourcesPanelControllerFields(fields) {}

    // Unlike a price, a stock of 0 stays on show: all four texts are written on every call.
    void SetValues(Resources resources) {
        _goldValue->SetNumber(resources.gold);
        _foodValue->SetNumber(resources.food);
        _woodValue->SetNumber(resources.wood);
        _stoneValue->SetNumber(resources.stone);
    }

    // In screen pixels.
    Vec2 goldIconPosition() const { return _goldIcon->object().position(); }
    // Read from the scene at each call, so the answer is the icon's place as of now and should be
    // asked for again after the layout changes.
    Vec2 foodIconPosition() const { return _foodIcon->object().position(); }
    Vec2 woodIconPosition() const { return _woodIcon->object().position(); }
    Vec2 stoneIconPosition() const { return _stoneIcon->object().position(); }
};

}  // namespace Game
