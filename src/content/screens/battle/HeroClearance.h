// The hero and his health bar, which the player watches most, above all where he stands to heal by a building: the
// buildings' offers keep off both. One that finds no other room may lie over the edge of his figure, but never over
// his bar.
#pragma once

#include "content/Prelude.h"
#include "engine/ui/KeepClear.h"

namespace content {

class HeroClearance : public KeepClear {
public:
    explicit HeroClearance(bool bar) : KeepClear(ClearKind::Subject, false, !bar), _bar(bar) {}
    // Where he or his bar is drawn, and a margin around.
    std::optional<Rect> area() const override;
    float margin() const override;

private:
    bool _bar;
};

}  // namespace content
