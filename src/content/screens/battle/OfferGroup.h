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
    // In pixels.
    void MoveTo(Vec2 shift);
    void Join(OfferSpacing& spacing);

private:
    // Joins the level's spacing when there is one already; one made later finds this group.
    void OnWake() override;

    Handle<OfferSpacing> _spacing;
    Vec2 _shift{0};  // In canvas units.
};

}  // namespace content
