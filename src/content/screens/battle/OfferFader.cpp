#include "content/screens/battle/OfferFader.h"

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/managers/TutorialManager.h"
#include "game/world/Contexts.h"

namespace content {
namespace {

constexpr float kFadeSeconds = 0.25f;
// Bridges the moments in which the hero is between two targets.
constexpr float kCalmSeconds = 1.5f;

// In canvas units, from the middle of the hero as drawn.
constexpr float kNear = 250;

bool HeroFights() {
    const GameEntity hero = Contexts::sharedInstance().game.heroEntity();
    return hero.hasUnit() && hero.unit().target;
}

// Fades out slowly, but comes back at once: a button that can be pressed never looks like one that cannot.
void FadeToward(CanvasGroup& group, float alpha) {
    const float step = Clock::current().unscaledDeltaTime() / kFadeSeconds;
    group.setAlpha(std::max(alpha, group.alpha() - step));
}

}  // namespace

OfferFader::OfferFader(OfferFaderFields fields) : OfferFaderFields(std::move(fields)) {
    for (const Handle<Button>& button : _buttons)
        _bodies.emplace_back(button->object().Find("Body")->Add<CanvasGroup>());
}

void OfferFader::OnFrame() {
    const auto shown = std::ranges::find_if(_buttons, [](const auto& button) { return button->object().active(); });
    if (shown == _buttons.end()) return;
    _secondsUntilCalm = HeroFights() ? kCalmSeconds : _secondsUntilCalm - Clock::current().deltaTime();

    FadeToward(*_bodies[static_cast<std::size_t>(shown - _buttons.begin())], AlphaOf(**shown));
}

float OfferFader::AlphaOf(const Button& button) const {
    constexpr float kFull = 1, kFaint = 0.5f;
    if (button.interactable() || (TutorialManager::instance && TutorialManager::instance->IsPointingAt(object())))
        return kFull;
    const std::optional<Rect> hero = HeroOnScreen();
    const bool near = hero && glm::distance(Vec2(object().position()), hero->center()) < kNear * Canvas::scale();
    const bool calm = _secondsUntilCalm <= 0;
    if (calm && (near || &button == _plotButton.get())) return kFull;
    return _progress && _progress->fillAmount() > 0 ? kFull : kFaint;
}

}  // namespace content
