/*
 * Builds screen parts as child objects: each gets a rectangle, then a graphic or a layout. AddArea
 * is the base of the rest apart from AddCanvas, plain shapes go through AddShape, and panels,
 * amounts, bars and badges are put together from the smaller functions. A label with a key also
 * listens for changes of language for as long as that listener is kept.
 */
#include "content/kit/Elements.h"

#include "engine/localization/Localization.h"
#include "game/effects/SafeArea.h"

namespace content::kit {
namespace {

constexpr float kTextOutline = 0.1f;

// The listener runs long after this call, so it holds its own copy of the key and only a reference
// to the text.
void FollowLanguage(Text& text, const std::string& key) {
    const auto translate = [&text, key] { text.setText(Localization::current().Text(key)); };
    Localization::current().localeChanged.Add(text, translate);
    // Fills in the current language at once, without waiting for a change.
    translate();
}

Image& AddShape(SceneObject& parent, std::string name, const Placement& place, Color color, const Shape& shape) {
    return AddArea(parent, std::move(name), place).Add<Image>(ImageFields{._color = color, ._shape = shape});
}

}  // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, Layer layer, CanvasFit fit) {
    // The layer's position in the enum becomes the canvas's order, from 0 for Field to 7 for
    // Services, so moving an entry there restacks the screens.
    return parent.AddChild(std::move(name)).Add<Canvas>(static_cast<int>(layer), fit).object();
}

SceneObject& AddArea(SceneObject& parent, std::string name, const Placement& place, bool active) {
    return parent.AddChild(std::move(name), active).Add<UiRect>(place).object();
}

SceneObject& AddSafeArea(SceneObject& canvas) {
    return AddArea(canvas, "SafeArea").Add<Game::SafeArea>().object();
}

Image& AddBox(SceneObject& parent, std::string name, const Placement& place, Color color, float radius) {
    return AddShape(parent, std::move(name), place, color, {.radius = radius});
}

Image& AddOutlinedBox(SceneObject& parent, std::string name, const Placement& place, Color color, float radius) {
    return AddShape(parent, std::move(name), place, color, {radius, kOutline, kInk});
}

Image& AddGradient(SceneObject& parent, std::string name, const Placement& place, Color top, Color bottom) {
    return AddShape(parent, std::move(name), place, kWhite, {.paint = top, .footPaint = bottom});
}

Image& AddIcon(SceneObject& parent, const std::string& icon, const Placement& place) {
    return AddArea(parent, icon, place).Add<Image>(ImageFields{._sprite = Icon(icon)});
}

RawImage& AddPicture(SceneObject& parent, std::string name, const Placement& place, TextureRef texture, float radius) {
    return AddArea(parent, std::move(name), place)
        .Add<RawImage>(RawImageFields{._texture = std::move(texture), ._shape = {radius, kOutline, kInk}});
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& panel = AddBox(parent, std::move(name), place, kInk, 48).object();
    // The ink box behind shows as a border of 8 on three sides and as the lip, 22 deep, on the
    // fourth. The radius of 41 is close to 48 less that border, which keeps the border nearly even
    // round the corners.
    AddBox(panel, "Paper", Inset(8, 22, 8, 8), kPanel, 41);
    return panel;
}

Grid& AddGrid(SceneObject& parent, std::string name, const Placement& place, const GridFields& cells) {
    return AddArea(parent, std::move(name), place).Add<Grid>(cells);
}

Text& AddLabel(SceneObject& parent, std::string name, const Placement& place, const Label& label) {
    // Opacity is left out of the comparison, so faded ink also counts as ink and goes without an
    // outline.
    const bool inInk = label.color.WithAlpha(1) == kInk;
    Text& text = AddArea(parent, std::move(name), place)
                     .Add<Text>(TextFields{._text = label.text,
                                           ._size = label.size,
                                           ._color = label.color,
                                           ._align = label.align,
                                           ._wrap = label.wrap,
                                           ._outline = inInk ? 0 : kTextOutline,
                                           ._outlineColor = kInk});
    // A key wins over a text, because translating replaces the text set above.
    if (!label.key.empty()) FollowLanguage(text, label.key);
    return text;
}

Amount AddAmount(SceneObject& parent, std::string name, const Placement& place, const std::string& icon) {
    // All measures follow from this height, which is why a stretched placement will not do. At
    // 100, the icon is 105 wide, the number has a size of 62, and its area starts 110 from the
    // left end and stops 36 short of the right.
    const float height = place.size.y;
    SceneObject& pill = AddBox(parent, std::move(name), place, kShade, Shape::kRound).object();
    // Braced values are evaluated from left to right, so the icon is added before the number.
    return {pill, AddIcon(pill, icon, At(Anchor::Left, {height / 2, 0}, Vec2(height * 1.05f))),
            AddLabel(pill, "Value", Inset(height * 1.1f, 0, height * 0.36f, 0),
                     {.text = "0", .size = height * 0.62f, .align = TextAlign::Right})};
}

Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color) {
    SceneObject& track = AddBox(parent, std::move(name), place, kInk, Shape::kRound).object();
    // The inset leaves the track visible as a rim. Progress changes the fill amount, not this
    // rectangle.
    Image& fill = AddBox(track, "Fill", Inset(7), color, Shape::kRound);
    fill.setFillAmount(0);
    return fill;
}

Text& AddBadge(SceneObject& parent, std::string name) {
    const Placement corner = At(Anchor::TopRight, Vec2(-6), Vec2(68));
    Image& disc = AddOutlinedBox(parent, std::move(name), corner, kDanger.face, Shape::kRound);
    return AddLabel(disc.object(), "Count", Inset(6), {.size = 44});
}

}  // namespace content::kit
