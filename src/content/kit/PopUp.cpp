#include "content/kit/PopUp.h"

#include "content/kit/Appearance.h"
#include "engine/core/Screen.h"
#include "engine/tween/TransformTweens.h"

namespace content::kit {
namespace {

// Marks a panel that springs up when shown.
class SpringingPanel : public Component {};

// A panel is laid out for the design's height. A canvas turned with a landscape screen is shorter, and there the panel,
// with whatever stands out from its edges, shrinks about its pivot until it fits.
float OwnFitScale(const SceneObject& panel) {
    constexpr float kMargin = 24;
    const UiRect& rect = *panel.Get<UiRect>();
    Rect reach = rect.rect();
    for (const SceneObject* child : panel.children()) {
        const auto part = child->Get<UiRect>();
        if (!child->active() || !part) continue;
        const Vec2 at(child->localPosition());
        reach = Rect::Between(glm::min(reach.min(), at + part->rect().min()),
                              glm::max(reach.max(), at + part->rect().max()));
    }
    const Rect room = panel.parent()->Get<UiRect>()->rect();
    const Vec2 pivot(panel.localPosition());
    const Vec2 above = (room.max() - kMargin - pivot) / glm::max(reach.max(), Vec2(1));
    const Vec2 below = (pivot - room.min() - kMargin) / glm::max(-reach.min(), Vec2(1));
    return std::min({1.0f, above.x, above.y, below.x, below.y});
}

// The pop-ups of one canvas shrink alike, as far as the one that needs it most, so that they keep the sizes that they
// have beside one another where none needs to shrink.
float FitScale(SceneObject& panel) {
    Handle<SceneObject> canvas(&panel);
    while (canvas->parent() && !canvas->Get<Canvas>()) canvas = canvas->parent();
    float scale = 1;
    for (const Handle<SpringingPanel>& other : canvas->GetAllInTree<SpringingPanel>(Search::IncludeInactive))
        scale = std::min(scale, OwnFitScale(other->object()));
    return scale;
}

// In real time, since most pop-ups appear while the game's clock stands still.
void SpringUpWhenShown(SceneObject& panel) {
    panel.Add<SpringingPanel>();
    Appearance& appearance = panel.Add<Appearance>();
    appearance.shown.Bind([&panel] {
        const float fit = FitScale(panel);
        panel.setLocalScale(Vec3(0.86f * fit));
        TweenScale(panel, Vec3(fit), 0.22f).SetEase(Ease::OutBack).InRealTime();
    });
    Screen::current().resized.Add(appearance, [&panel] {
        if (panel.activeInScene()) panel.setLocalScale(Vec3(FitScale(panel)));
    });
}

}  // namespace

SceneObject& AddBackdrop(SceneObject& parent, std::string name) {
    SceneObject& backdrop = AddArea(parent, std::move(name), kWholeParent, false);
    backdrop.Add<Image>(ImageFields{._color = Color::Hex(0x12162a, 0.68f)});
    backdrop.Add<Button>();
    return backdrop;
}

SceneObject& AddTitledPanel(SceneObject& parent, std::string name, Vec2 size, const std::string& titleKey,
                            Tone ribbon) {
    SceneObject& panel = AddPanel(parent, std::move(name), At(Vec2(0), size));
    SpringUpWhenShown(panel);

    const float width = std::min(size.x - 280, 640.0f);
    for (const float side : {-1.0f, 1.0f}) {
        AddOutlinedBox(panel, "RibbonEnd", At(Anchor::Top, {side * (width / 2 - 14), -14}, {120, 100}), ribbon.lip, 22);
    }
    SceneObject& band = AddArea(panel, "Ribbon", At(Anchor::Top, {0, 6}, {width, 124}));
    band.Add<Image>(ImageFields{._shape = {28, kOutline + 1, kInk, Lerp(ribbon.face, kWhite, 0.16f), ribbon.face}});
    AddLabel(band, "Title", Inset(30, 0, 30, 0), {.key = titleKey, .size = 72});
    return panel;
}

Button& AddCloseButton(SceneObject& panel, std::string name) {
    return AddButton(panel, std::move(name), At(Anchor::TopRight, {-30, -22}, Vec2(108)),
                     {.tone = kDanger, .icon = "close"});
}

void PopUp::CloseOnClick() const {
    closeButton.click.Bind([&root = root] { root.SetActive(false); });
}

PopUp AddPopUp(SceneObject& parent, const std::string& name, Vec2 size, const std::string& titleKey) {
    SceneObject& root = AddBackdrop(parent, name);
    SceneObject& panel = AddTitledPanel(root, "Panel", size, titleKey);
    return {root, panel, AddCloseButton(panel, name + "Close")};
}

}  // namespace content::kit
