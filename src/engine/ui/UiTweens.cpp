/*
 * Builds tweens on the widgets' own getters and setters.
 */
#include "engine/ui/UiTweens.h"

namespace engine {

Tween TweenAnchoredMove(UiRect& rect, Vec2 end, float duration) {
    return Tween::To(rect, &UiRect::anchoredPosition, &UiRect::setAnchoredPosition, end, duration);
}

Tween TweenCircle(UiRect& rect, Vec2 center, float degrees, float duration) {
    return Tween::Begin(rect, duration, [=, &rect]() -> Tween::Apply {
        // The arm is measured when the outer function runs, not when the tween is made. Each step
        // turns that same arm, so rounding does not pile up: 90 degrees at 0.5 is a turn of 45.
        return [=, &rect, arm = Vec3(rect.anchoredPosition() - center, 0)](float amount) {
            rect.setAnchoredPosition(center + Vec2(Roll(degrees * amount) * arm));
        };
    });
}

Tween TweenColor(Graphic& graphic, Color end, float duration) {
    return Tween::To(graphic, &Graphic::color, &Graphic::setColor, end, duration);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return Tween::To(
        graphic, [](const Graphic& faded) { return faded.color().a; },
        [](Graphic& faded, float a) { faded.setColor(faded.color().WithAlpha(a)); }, alpha, duration);
}

}  // namespace engine
