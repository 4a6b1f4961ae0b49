/*
 * Eases two fades, one over a whole offer and one over its price, toward targets that OnFrame
 * picks anew. The pick depends on the first button that shows: whether it can be pressed, how long
 * the hero has been out of a fight, and how near the offer is to him. Lying under the display at
 * the top overrides all of these.
 */
#include "content/screens/OfferFader.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

constexpr float kFaintAlpha = 0.5f;
constexpr float kBeneathHudAlpha = 0.3f;
constexpr float kFadeSeconds = 0.25f;
// Bridges the moments in which the hero is between two targets.
constexpr float kCalmSeconds = 1.5f;
// In canvas units: from the hero, who is in the middle of the screen, and from the top edge.
constexpr float kNear = 270;
constexpr float kHudDepth = 130;

bool HeroFights() {
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    return hero.hasUnit() && hero.unit().target;
}

void FadeToward(CanvasGroup& group, float alpha) {
    // Unscaled, so fades go on while game time is slowed. With 0.05 s passed the step is 0.2, and
    // the clamp lands on the target without overshooting.
    const float step = Clock::current().unscaledDeltaTime() / kFadeSeconds;
    group.setAlpha(std::clamp(alpha, group.alpha() - step, group.alpha() + step));
}

}  // namespace

void OfferFader::OnFrame() {
    const auto shown = std::ranges::find_if(_buttons, [](const auto& button) { return button->object().active(); });
    if (shown == _buttons.end()) return;
    // Runs down only while a button shows, because of the return above.
    _secondsUntilCalm = HeroFights() ? kCalmSeconds : _secondsUntilCalm - Clock::current().deltaTime();

    const bool beneathHud = object().position().y > Screen::current().size().y - kHudDepth * Canvas::scale();
    const bool ofInterest = IsOfInterest(**shown);
    const bool working = _progress && _progress->fillAmount() > 0;
    FadeToward(*_whole, beneathHud ? kBeneathHudAlpha : ofInterest || working ? 1 : kFaintAlpha);
    // Unlike the whole, the price gets no lift from running progress.
    FadeToward(*_price, ofInterest && !beneathHud ? 1 : 0);
}

// A pressable button wins even in a fight.
bool OfferFader::IsOfInterest(const Button& button) const {
    if (button.interactable()) return true;
    if (_secondsUntilCalm > 0) return false;
    const float distance = glm::distance(Vec2(object().position()), Screen::current().bounds().center());
    return &button == _plotButton.get() || distance < kNear * Canvas::scale();
}

}  // namespace content
