// Keeps the hero in sight in the thick of a fight. What floats over the battle's units, such as their health bars and
// the coins that fly to the stock, fades while it lies over him or over his bar, and comes back once it is clear. His
// own bar stays as it is.
#pragma once

#include <vector>
#include "content/Prelude.h"

#include "engine/ui/Arranger.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace content {

// On the layer that holds those widgets, each of which it fades as a whole. It reads where the hero is from the
// frame's list, once he has settled there.
class CrowdFader : public Arranger {
public:
    CrowdFader() : Arranger(ClearKind::Panel) {}

    void Arrange(const ClearList& list) override;

private:
    class GivingWay;
    // Each widget on the layer, what it covers and its fade, looked up only when it comes.
    struct Kept {
        const SceneObject* widget = nullptr;
        Handle<UiRect> rect;
        Handle<GivingWay> fade;
    };

    void KeepUp();

    std::vector<Kept> _kept;
    // Where he is in this frame, kept only to spare allocations.
    std::vector<Rect> _hero;
};

}  // namespace content
