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

constexpr float kFull = 1, kFaint = 0.5f;

// Fades out slowly, but comes back at once: a button that can be pressed never looks like one that cannot. One that
// lies over the hero, who may stand right on its building in a fight, is out of his way at once.
void FadeToward(CanvasGroup& group, float alpha, bool overHero) {
    const float step = overHero ? 1 : Clock::current().unscaledDeltaTime() / kFadeSeconds;
    group.setAlpha(std::max(alpha, group.alpha() - step));
}

bool LiesOverHero(const Button& button) {
    const std::optional<Rect> figure = HeroFigureOnScreen();
    return figure && figure->Overlaps(button.uiRect().screenRect());
}

}  // namespace

OfferFader::OfferFader(OfferFaderFields fields) : OfferFaderFields(std::move(fields)) {
    for (const Handle<Button>& button : _buttons)
        _bodies.emplace_back(button->object().Find("Body")->Add<CanvasGroup>());
    if (_mark) _markFade = _mark->object().Add<CanvasGroup>();
}

void OfferFader::OnFrame() {
    const auto shown = std::ranges::find_if(_buttons, [](const auto& button) { return button->object().active(); });
    if (shown == _buttons.end()) return;
    _secondsUntilCalm = HeroFights() ? kCalmSeconds : _secondsUntilCalm - Clock::current().deltaTime();

    const bool overHero = LiesOverHero(**shown);
    CanvasGroup& body = *_bodies[static_cast<std::size_t>(shown - _buttons.begin())];
    FadeToward(body, AlphaOf(**shown, overHero), overHero);
    if (_markFade) _markFade->setAlpha(body.alpha());
}

float OfferFader::AlphaOf(const Button& button, bool overHero) const {
    if (button.interactable() || (TutorialManager::instance && TutorialManager::instance->IsPointingAt(object())))
        return kFull;
    if (overHero) return kFaint;
    const std::optional<Rect> hero = HeroOnScreen();
    const bool near = hero && glm::distance(Vec2(object().position()), hero->center()) < kNear * Canvas::scale();
    const bool calm = _secondsUntilCalm <= 0;
    if (calm && (near || &button == _plotButton.get())) return kFull;
    return _progress && _progress->fillAmount() > 0 ? kFull : kFaint;
}

}  // namespace content
