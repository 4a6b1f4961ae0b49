#include "content/screens/battle/HeroClearance.h"

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

// In canvas units: the hero moves after the offers have made room for him.
constexpr float kMargin = 16;

}  // namespace

std::optional<Rect> HeroClearance::area() const {
    const std::optional<Rect> hero = !activeAndEnabled() ? std::nullopt
                                     : _bar              ? HeroBarOnScreen()
                                                         : HeroFigureOnScreen();
    if (!hero) return hero;
    return hero->Grown(margin());
}

float HeroClearance::margin() const {
    return kMargin * Canvas::scale();
}

}  // namespace content
