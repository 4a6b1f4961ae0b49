// The buttons and prices that float over one building, moved as one when `OfferSpacing` makes room for them.
#pragma once

#include <optional>

#include "content/Prelude.h"
#include "engine/scene/Component.h"

namespace content {

class OfferSpacing;

class OfferGroup : public Component {
public:
    // The part of the screen that what shows covers, where it would lie if it had not been moved; none if nothing
    // shows.
    std::optional<Rect> PlaceWithoutShift() const;
    // In pixels.
    Vec2 shift() const;
    // Makes room for a button that has just appeared.
    void Changed();
    // Moves by at most `step` toward `shift`, both in pixels.
    void MoveToward(Vec2 shift, float step);

private:
    // Joins the level's spacing, which is made before the buildings are loaded.
    void OnWake() override;

    Handle<OfferSpacing> _spacing;
    Vec2 _shift{0};  // In canvas units.
};

}  // namespace content
