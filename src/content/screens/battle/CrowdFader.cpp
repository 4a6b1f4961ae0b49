#include "content/screens/battle/CrowdFader.h"

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace content {
namespace {

// Faint enough that he shows through a bar drawn in full, and quick enough to follow a crowd that jostles about him.
constexpr float kFaint = 0.25f;
constexpr float kFadeSeconds = 0.15f;

// Its own fade, beside any that the widget has of itself, such as a bar's that is full.
class GivingWay : public CanvasGroup {};

bool LiesOverHero(const Rect& rect, const ClearList& list) {
    return std::ranges::any_of(list.entries(), [&](const ClearList::Entry& entry) {
        return entry.kind == ClearKind::Subject && entry.rect.Overlaps(rect);
    });
}

}  // namespace

void CrowdFader::Arrange(const ClearList& list) {
    const SceneObject* own = HeroBar();
    const float step = Clock::current().unscaledDeltaTime() / kFadeSeconds;
    for (SceneObject* widget : object().children()) {
        Handle<GivingWay> fade = widget->Get<GivingWay>();
        if (!fade) fade = widget->Add<GivingWay>();
        // One that shows again, elsewhere, starts afresh.
        if (!widget->activeInScene()) {
            fade->setAlpha(1);
            continue;
        }
        const Handle<UiRect> rect = widget->Get<UiRect>();
        const bool inTheWay = widget != own && rect && LiesOverHero(rect->screenRect(), list);
        const float alpha = inTheWay ? kFaint : 1;
        fade->setAlpha(fade->alpha() + std::clamp(alpha - fade->alpha(), -step, step));
    }
}

}  // namespace content
