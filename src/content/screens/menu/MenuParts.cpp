/*
 * Supplies the building blocks that the menu's screens share, so that columns, wells, arrows and
 * prices look alike wherever they appear. Each helper adds its objects under the given parent and
 * returns the part that a caller goes on to fill or to hand to a controller.
 */
#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

SceneObject& AddColumn(SceneObject& parent, std::string name, bool active) {
    constexpr float kWidth = 1080;
    // Anchored to the parent's bottom and top, so the height follows the parent while the width
    // stays at 1080. The 0 is what is added to the stretched height.
    return AddArea(parent, std::move(name), {Anchor::Bottom, Anchor::Top, Anchor::Center, Vec2(0), {kWidth, 0}},
                   active);
}

PopUp AddMenuPopUp(SceneObject& parent, const std::string& name, float height, const std::string& titleKey) {
    const PopUp popUp = AddPopUp(parent, name, {980, height}, titleKey);
    // Moved 70 units down from where the pop-up was laid out, to clear the wallet.
    popUp.panel.Get<UiRect>()->setAnchoredPosition({0, -70});
    return popUp;
}

Image& AddWell(SceneObject& parent, std::string name, const Placement& place) {
    return AddBox(parent, std::move(name), place, kWell, 32);
}

SceneObject& AddShowcase(SceneObject& parent, std::string name, const Placement& place) {
    const Shape sky{32, kOutline, kInk, Color::Hex(0x6fb4f2), Color::Hex(0xdff1ff)};
    return AddArea(parent, std::move(name), place).Add<Image>(ImageFields{._shape = sky}).object();
}

Button& AddBackButton(SceneObject& column, std::string name) {
    return AddButton(column, std::move(name), At(Anchor::TopLeft, {92, -90}, Vec2(120)), {.icon = "back"});
}

Button& AddPlayButton(SceneObject& column, std::string name) {
    return AddButton(column, std::move(name), At({0, -580}, {512, 172}),
                     {.tone = kConfirm, .key = "menu_play", .textSize = 92});
}

Arrows AddArrows(SceneObject& parent, const std::string& name, Vec2 anchor, float y, float spread, Vec2 size) {
    return {AddButton(parent, name + "Previous", At(anchor, {-spread, y}, size), {.icon = "arrow_left"}),
            AddButton(parent, name + "Next", At(anchor, {spread, y}, size), {.icon = "arrow_right"})};
}

// Sizes the icon and the number from the button's height at the time of the call, so the button
// needs its final size first. A height of 116 gives an icon of about 63 units and text of about
// 54.
Text& AddPrice(const Button& button, CurrencyType currency) {
    SceneObject& price = AddArea(FaceOf(button), "Price");
    const float side = button.uiRect().size().y * 0.54f;
    AddIcon(price, IconOf(currency), At(Anchor::Left, {10 + side / 2, 0}, Vec2(side)));
    return AddLabel(price, "Value", Inset(10 + side, 0, 12, 0), {.size = side * 0.86f});
}

std::string IconOf(CurrencyType currency) {
    // Whatever is not a diamond gets the coin.
    return currency == CurrencyType::Diamond ? "diamond" : "coin";
}

}  // namespace content
