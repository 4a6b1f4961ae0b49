#include "content/screens/battle/CrowdFader.h"

#include <algorithm>
#include "content/screens/battle/HeroOnScreen.h"
#include "engine/core/Clock.h"

namespace content {
namespace {

// Faint enough that he shows through a bar drawn in full, and quick enough to follow a crowd that jostles about him.
constexpr float kFaint = 0.25f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

// Its own fade, beside any that the widget has of itself, such as a bar's that is full.
class CrowdFader::GivingWay : public CanvasGroup {};

// The layer's widgets come and go with the units; most frames it holds the same ones as in the last.
void CrowdFader::KeepUp() {
    const std::vector<SceneObject*>& widgets = object().children();
    const bool same = std::ranges::equal(
        widgets, _kept, [](const SceneObject* widget, const Kept& kept) { return widget == kept.widget && kept.fade; });
    if (same) return;
    std::vector<Kept> kept;
    kept.reserve(widgets.size());
    for (SceneObject* widget : widgets) {
        const auto known = std::ranges::find(_kept, widget, &Kept::widget);
        if (known != _kept.end() && known->fade) {
            kept.push_back(*known);
            continue;
        }
        Handle<GivingWay> fade = widget->Get<GivingWay>();
        if (!fade) fade = widget->Add<GivingWay>();
        kept.push_back({widget, widget->Get<UiRect>(), fade});
    }
    _kept = std::move(kept);
}

void CrowdFader::Arrange(const ClearList& list) {
    KeepUp();
    _hero.clear();
    for (const ClearList::Entry& entry : list.entries()) {
        if (entry.kind == ClearKind::Subject) _hero.push_back(entry.rect);
    }
    const SceneObject* own = HeroBar();
    const float step = Clock::current().unscaledDeltaTime() / kFadeSeconds;
    for (const Kept& kept : _kept) {
        // One that shows again, elsewhere, starts afresh.
        if (!kept.widget->activeInScene()) {
            kept.fade->setAlpha(1);
            continue;
        }
        const bool inTheWay = kept.widget != own && kept.rect && std::ranges::any_of(_hero, [&](const Rect& rect) {
                                  return rect.Overlaps(kept.rect->screenRect());
                              });
        const float alpha = inTheWay ? kFaint : 1;
        kept.fade->setAlpha(kept.fade->alpha() + std::clamp(alpha - kept.fade->alpha(), -step, step));
    }
}

}  // namespace content
