// Keeps the hero in sight in the thick of a fight. What floats over the battle's units, such as their health bars and
// the coins that fly to the stock, fades while it lies over him or over his bar, and comes back once it is clear. His
// own bar stays as it is.
#pragma once

#include "content/Prelude.h"
#include "engine/ui/Arranger.h"

namespace content {

// On the layer that holds those widgets, each of which it fades as a whole. It reads where the hero is from the
// frame's list, once he has settled there.
class CrowdFader : public Arranger {
public:
    CrowdFader() : Arranger(ClearKind::Panel) {}

    void Arrange(const ClearList& list) override;
};

}  // namespace content
