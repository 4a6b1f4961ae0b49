// Keeps the offers of neighbouring buildings from lying over one another, and all of them off the hero and his health
// bar, which the player watches most where the hero heals beside the castle. Where two would meet, both are moved apart
// by as little as it takes, along whichever way takes less; a moved group glides to its new place.
#pragma once

#include <vector>

#include "content/Prelude.h"
#include "content/screens/battle/OfferGroup.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace content {

class OfferSpacing : public Component {
public:
    void Add(OfferGroup& group);
    // At once, for a group whose buttons changed after this frame's arrangement, as a tween's end may do.
    void Arrange();

private:
    // After every frame's own work, in which the battle may show a button or move the hero's bar.
    void OnActivate() override;
    Routine KeepApart();

    std::vector<Handle<OfferGroup>> _groups;
};

}  // namespace content
