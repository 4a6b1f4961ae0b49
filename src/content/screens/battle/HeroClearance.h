// The hero and his health bar, which the player watches most, above all where he stands to heal by a building: the
// buildings' offers keep off both.
#pragma once

#include "content/Prelude.h"
#include "engine/ui/KeepClear.h"

namespace content {

class HeroClearance : public KeepClear {
public:
    // Where he is drawn, and a margin around.
    std::optional<Rect> area() const override;
};

}  // namespace content
