// The hero and his health bar, which the player watches most, above all where he stands to heal by a building: the
// buildings' offers keep off both.
#pragma once

#include "content/Prelude.h"
#include "engine/ui/KeepClear.h"
#include "game/components/Entities.h"

namespace content {

class HeroClearance : public KeepClear {
public:
    // From his feet to the top of his bar, as wide as the bar, and a margin around.
    std::optional<Rect> area() const override;

private:
    // The bar's own entity, looked for again only once it no longer shows the hero's health.
    GameEntity HeroBar(GameEntity hero) const;

    mutable GameEntity _bar;
};

}  // namespace content
