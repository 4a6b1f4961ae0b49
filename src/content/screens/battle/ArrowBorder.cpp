#include "content/screens/battle/ArrowBorder.h"

namespace content {
namespace {

using Insets = std::array<float, 4>;

constexpr int kWays = 5;  // none, then each of the four edges

Rect Within(const Rect& outer, const Insets& insets) {
    return Rect::Between(outer.min() + Vec2(insets[0], insets[1]), outer.max() - Vec2(insets[2], insets[3]));
}

// The insets that take the layer's edge `way` (0 to 3: left, bottom, right, top) past `obstacle`.
float PastOn(int way, const Rect& outer, const Rect& obstacle) {
    switch (way) {
        case 0: return obstacle.max().x - outer.x;
        case 1: return obstacle.max().y - outer.y;
        case 2: return outer.max().x - obstacle.x;
        default: return outer.max().y - obstacle.y;
    }
}

}  // namespace

void ArrowBorder::OnWake() {
    const Placement designed = object().Get<UiRect>()->placement();
    const Vec2 sum = -designed.size, difference = 2.0f * designed.position;
    _designed = {(sum.x + difference.x) / 2, (sum.y + difference.y) / 2, (sum.x - difference.x) / 2,
                 (sum.y - difference.y) / 2};
    _applied = _designed;
    _places.resize(_keepOff.size());
}

void ArrowBorder::OnFrame() {
    UiRect& layer = *object().Get<UiRect>();
    const UiRect& parent = *object().parent()->Get<UiRect>();
    const Rect outer = parent.rect();

    std::vector<Rect> obstacles;
    for (std::size_t i = 0; i < _keepOff.size(); ++i) {
        const Widget& widget = _keepOff[i];
        if (!widget.rect || !widget.rect->object().activeInScene()) continue;
        if (!widget.control || !widget.control->pressed()) _places[i] = widget.rect->screenRect();
        const Vec2 min = parent.ToLocal(_places[i].min()), max = parent.ToLocal(_places[i].max());
        obstacles.push_back(Rect::Between(glm::min(min, max) - _clearance, glm::max(min, max) + _clearance));
    }

    // Every way past every widget, which are few.
    Insets best = _designed;
    float bestArea = -1;
    int combinations = 1;
    for (std::size_t i = 0; i < obstacles.size(); ++i) combinations *= kWays;
    for (int combination = 0; combination < combinations; ++combination) {
        Insets insets = _designed;
        for (int code = combination; const Rect& obstacle : obstacles) {
            const int way = code % kWays - 1;
            code /= kWays;
            if (way >= 0) insets[way] = std::max(insets[way], PastOn(way, outer, obstacle));
        }
        const Rect inner = Within(outer, insets);
        if (inner.width <= 0 || inner.height <= 0) continue;
        // A widget well inside the border is no more in the way than one outside it.
        const auto meets = [&inner](const Rect& obstacle) {
            const bool inside = obstacle.x > inner.x && obstacle.y > inner.y && obstacle.max().x < inner.max().x &&
                                obstacle.max().y < inner.max().y;
            return obstacle.Overlaps(inner) && !inside;
        };
        if (std::ranges::any_of(obstacles, meets)) continue;
        if (inner.width * inner.height > bestArea) {
            bestArea = inner.width * inner.height;
            best = insets;
        }
    }
    if (best == _applied) return;
    _applied = best;
    layer.setPlacement(Inset(best[0], best[1], best[2], best[3]));
}

}  // namespace content
