// Rests the tutorial's message panel in whichever of its places covers least of the battle: above all neither the hero
// nor what the hands point at, and then as few of the buildings' buttons and prices as it can. It keeps its place
// while that is no worse than the other, so that it moves only when the hero has walked where it lies.
#pragma once

#include <array>
#include <vector>

#include "content/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/tutorial/TutorialHandController.h"

namespace content {

struct MessagePlaceFields {
    // Of the panel's parent, the first being where it was laid out.
    std::array<Placement, 2> _places{};
    Handle<UiRect> _panel{};
    // The panel's anchored position at rest, where it slides to.
    Vec2 _rest{0};
    std::vector<Handle<TutorialHandController>> _hands;
};

class MessagePlace : public Component, private MessagePlaceFields {
public:
    explicit MessagePlace(MessagePlaceFields fields) : MessagePlaceFields(std::move(fields)) {}

private:
    void OnActivate() override { Choose(true); }
    void OnFrame() override { Choose(false); }

    void Choose(bool afresh);
    // How much the panel would cover, resting in that place.
    float CostAt(std::size_t place);
    void Take(std::size_t place);

    std::size_t _place = 0;
};

}  // namespace content
