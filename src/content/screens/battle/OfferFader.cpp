#include "content/screens/battle/OfferFader.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

constexpr float kFadeSeconds = 0.25f;
// Bridges the moments in which the hero is between two targets.
constexpr float kCalmSeconds = 1.5f;

// In canvas units. The camera keeps the hero's feet in the middle of the screen.
constexpr Vec2 kHeroChest{0, 40};
constexpr float kOverHero = 90;
constexpr float kInTheFight = 200;
constexpr float kNear = 250;
constexpr float kHudDepth = 130;

bool HeroFights() {
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    return hero.hasUnit() && hero.unit().target;
}

void FadeToward(CanvasGroup& group, float alpha) {
    const float step = Clock::current().unscaledDeltaTime() / kFadeSeconds;
    group.setAlpha(std::clamp(alpha, group.alpha() - step, group.alpha() + step));
}

}  // namespace

void OfferFader::OnFrame() {
    const auto shown = std::ranges::find_if(_buttons, [](const auto& button) { return button->object().active(); });
    if (shown == _buttons.end()) return;
    _secondsUntilCalm = HeroFights() ? kCalmSeconds : _secondsUntilCalm - Clock::current().deltaTime();

    const Look look = LookOf(**shown);
    FadeToward(*_whole, look.whole);
    FadeToward(*_price, look.price);
}

OfferFader::Look OfferFader::LookOf(const Button& button) const {
    constexpr Look kFull{1, 1}, kPriceless{1, 0}, kSeeThrough{0.65f, 1}, kFaint{0.55f, 0}, kAllButGone{0.3f, 0};
    const Vec2 screen = Screen::current().size() / Canvas::scale();
    const Vec2 place = Vec2(object().position()) / Canvas::scale();
    if (place.y > screen.y - kHudDepth) return kAllButGone;

    const float distance = glm::distance(place, screen / 2.0f + kHeroChest);
    const bool calm = _secondsUntilCalm <= 0;
    if (!calm && distance < kInTheFight) return button.interactable() ? kSeeThrough : kAllButGone;
    if (distance < kOverHero) return kSeeThrough;
    if (button.interactable() || (calm && (distance < kNear || &button == _plotButton.get()))) return kFull;
    return _progress && _progress->fillAmount() > 0 ? kPriceless : kFaint;
}

}  // namespace content
