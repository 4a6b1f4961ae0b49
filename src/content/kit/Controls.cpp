/*
 * Builds the controls of the game's screens out of boxes, labels and icons. Buttons, toggles and
 * dropdowns share one look, made by Dress: a body whose lower edge shows as a lip, and on it a
 * face that holds icon and caption and sinks when pressed. Dress redraws them from the control's
 * state whenever that changes. The other controls are put together from simpler parts and handed
 * to the component that runs them.
 */
#include "content/kit/Controls.h"

#include "engine/ui/ScrollList.h"

namespace content::kit {
namespace {

// The lip is the strip of body seen below the face. kSink must stay smaller, so that some of it is
// left when the control is pressed.
constexpr float kLip = 13;
constexpr float kSink = 9;

// With both, the icon sits at the left and the caption takes the rest. On a face 100 high the icon
// is 74 wide from 18, the caption starts at 18 + 74 + 8 = 100, and its text is 52 high unless the
// look sets a size.
void AddIconAndCaption(SceneObject& face, const ButtonLook& look) {
    const Vec2 size = face.Get<UiRect>()->size();
    const bool captioned = !look.key.empty() || !look.text.empty();
    float left = 18;
    if (!look.icon.empty() && captioned) {
        const float side = size.y * 0.74f;
        AddIcon(face, look.icon, At(Anchor::Left, {left + side / 2, 0}, Vec2(side)));
        left += side + 8;
    } else if (!look.icon.empty()) {
        // An icon alone is centered and takes 80% of the shorter side.
        AddIcon(face, look.icon, At(Vec2(0), Vec2(std::min(size.x, size.y) * 0.8f)));
    }
    if (!captioned) return;
    const float textSize = look.textSize > 0 ? look.textSize : size.y * 0.52f;
    AddLabel(face, "Caption", Inset(left, 0, 22, 0), {.key = look.key, .text = look.text, .size = textSize});
}

void Dress(Control& control, const ButtonLook& look) {
    const Vec2 size = control.uiRect().size();
    // Corners are 0.3 of the shorter side, so 30 on a control 100 high, but at most 44 on large
    // ones.
    const float radius = std::min(std::min(size.x, size.y) * 0.3f, 44.0f);
    Image& body = AddOutlinedBox(control.object(), "Body", kWholeParent, kWhite, radius);
    Image& face = AddBox(body.object(), "Face", kWholeParent, kWhite);
    face.object().setTag("Pulse");  // what the tutorial highlights
    AddBox(face.object(), "Gloss", {{0, 0.58f}, Anchor::TopRight, Anchor::Center, {0, -4}, {-22, -8}},
           kWhite.WithAlpha(0.2f), radius * 0.7f);

    // The tone is copied because the look may be gone when the state changes later. The control
    // and its boxes are held by reference.
    const auto showState = [&control, &body, &face, radius, ownTone = look.tone] {
        const Tone tone = control.interactable() ? ownTone : kDisabled;
        const float sunk = control.pressed() ? kSink : 0;
        body.setColor(tone.lip);
        // Pressing lowers the body's top by 9 while its bottom stays. The face inside loses the
        // same 9 from the gap below it, so it moves down with its height unchanged and the lip
        // shrinks from 13 to 4.
        body.uiRect().setPlacement(Inset(0, 0, 0, sunk));
        face.setShape({.radius = radius - kOutline, .paint = tone.face});
        face.uiRect().setPlacement(Inset(kOutline, kOutline + kLip - sunk, kOutline, kOutline));
    };
    control.stateChanged.Bind(showState);
    // Gives the control its first look, before any change of state. It has to come before the icon
    // and caption, which are measured by the face's size.
    showState();
    AddIconAndCaption(face.object(), look);
}

}  // namespace

Button& AddButton(SceneObject& parent, std::string name, const Placement& place, const ButtonLook& look) {
    Button& button = AddTouchArea(parent, std::move(name), place);
    Dress(button, look);
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, const Placement& place, const ButtonLook& look) {
    Toggle& toggle = AddArea(parent, std::move(name), place).Add<Toggle>();
    Dress(toggle, look);
    SceneObject& mark = AddIcon(FaceOf(toggle), "check", At(Anchor::TopRight, Vec2(-10), Vec2(76))).object();
    // The mark starts hidden, as for a toggle that is off, and from then on follows valueChanged.
    mark.SetActive(false);
    toggle.valueChanged.Bind([&mark](bool on) { mark.SetActive(on); });
    return toggle;
}

// For controls that went through Dress, which makes the Face; a bare touch area has none.
SceneObject& FaceOf(const Control& control) {
    return *control.object().Find("Face");
}

// Needs a control whose look had a key or a text, since one with only an icon gets no Caption.
Text& CaptionOf(const Control& control) {
    return *control.object().Find("Caption")->Get<Text>();
}

Button& AddTouchArea(SceneObject& parent, std::string name, const Placement& place) {
    return AddArea(parent, std::move(name), place).Add<Button>();
}

Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& slider = AddArea(parent, std::move(name), place);
    Image& fill = AddProgressBar(slider, "Track", Across(Anchor::Center, 0, 44, 30), kConfirm.face);
    Image& knob = AddOutlinedBox(fill.object(), "Knob", At(Vec2(0), Vec2(76)), kReward.face, Shape::kRound);
    AddBox(knob.object(), "Gloss", At({0, 14}, {42, 24}), kWhite.WithAlpha(0.35f), Shape::kRound);
    return slider.Add<Slider>(SliderFields{._fill = fill, ._knob = knob.uiRect()});
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place) {
    constexpr Vec2 kBeyondAnyScreen{20000};
    SceneObject& root = AddArea(parent, std::move(name), place);
    SceneObject& list = AddArea(root, "List");
    // Made before the items so that it lies beneath them and they receive their own touches, while
    // it covers everything around the list.
    Button& backdrop = AddTouchArea(list, "ListBackdrop", At(Vec2(0), kBeyondAnyScreen));

    // Leaves room for the grid's padding of 16 on both sides: a dropdown 400 wide has cells of
    // 368, and its list is 400 wide again. The placement must therefore carry a real size, not one
    // stretched from its parent.
    const Vec2 cell = place.size - Vec2(32, 0);
    Grid& items = AddGrid(list, "Items", At(Anchor::Bottom, {0, -8}, Vec2(0)).PivotedAt(Anchor::Top),
                          {._cellSize = cell, ._spacing = Vec2(8), ._padding = Vec2(16)});
    items.object().Add<Image>(ImageFields{._color = kWell, ._shape = {40, kOutline, kInk}});
    const auto addItem = [&items, cell](const std::string& option) -> Button& {
        return AddButton(items.object(), option, At(Vec2(0), cell), {.text = option});
    };

    Text& caption = AddLabel(root, "Choice", Inset(24, 0, 84, 0), {.size = place.size.y * 0.44f});
    auto& dropdown = root.Add<Dropdown>(
        DropdownFields{._caption = caption, ._list = list, ._backdrop = backdrop, ._addItem = addItem});
    // The look is empty because the caption already exists: the Dropdown needed it when it was
    // made, and Dress needs the Dropdown.
    Dress(dropdown, {});
    SceneObject& face = FaceOf(dropdown);
    // The body was added after the caption and would cover it, so the caption moves onto the face,
    // where it also sinks with a press.
    caption.object().SetParent(face);
    AddIcon(face, "arrow_right", At(Anchor::Right, {-50, 0}, Vec2(56))).object().setLocalRotation(Roll(-90));
    return dropdown;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place,
                        const std::string& placeholderKey, int characterLimit) {
    SceneObject& box = AddOutlinedBox(parent, std::move(name), place, kWhite, 28).object();
    Label look{.size = 44, .color = kInk, .align = TextAlign::TopLeft, .wrap = true};
    Text& label = AddLabel(box, "Typed", Inset(30), look);
    // The placeholder reuses the typed text's look and inset, so both begin at the same spot; only
    // the words and the fainter color differ.
    look.key = placeholderKey;
    look.color = kInk.WithAlpha(0.4f);
    return box.Add<TextField>(TextFieldFields{._label = label,
                                              ._placeholder = AddLabel(box, "Placeholder", Inset(30), look).object(),
                                              ._characterLimit = characterLimit});
}

// Returns the grid inside, not the window that bears the name, so that callers add their cells
// straight to it. The grid hangs from the window's top edge and grows downward.
Grid& AddScrollList(SceneObject& parent, std::string name, const Placement& place, const GridFields& cells) {
    SceneObject& window = AddArea(parent, std::move(name), place);
    Grid& content = AddGrid(window, "Content", At(Anchor::Top, Vec2(0), Vec2(0)).PivotedAt(Anchor::Top), cells);
    window.Add<ScrollList>(content.uiRect());
    return content;
}

}  // namespace content::kit
