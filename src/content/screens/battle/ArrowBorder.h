// Keeps the enemy arrows at the screen's edge clear of the display. Each arrow stands on the border of its layer, which
// lies just inside the safe area; one that would stand on a widget of the display there steps in past it, along the
// line from the middle of the screen on which it points, so that it still points the same way. The others stay where
// they are.
#pragma once

#include "content/Prelude.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/UiRect.h"

namespace content {

class ArrowBorder : public Arranger {
public:
    // `reach`, in canvas units: from an arrow's middle to its furthest corner, whichever way it turns.
    explicit ArrowBorder(float reach) : Arranger(ClearKind::Edge), _reach(reach) {}

    void Arrange(const ClearList& list) override;

private:
    float _reach;
};

}  // namespace content
