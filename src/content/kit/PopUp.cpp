#include "content/kit/PopUp.h"

#include "content/kit/Appearance.h"
#include "engine/tween/TransformTweens.h"

namespace content::kit {
namespace {

// In real time, since most pop-ups appear while the game's clock stands still.
void SpringUpWhenShown(SceneObject& panel) {
    panel.Add<Appearance>().shown.Bind([&panel] {
        panel.setLocalScale(Vec3(0.86f));
        TweenScale(panel, Vec3(1), 0.22f).SetEase(Ease::OutBack).InRealTime();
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
