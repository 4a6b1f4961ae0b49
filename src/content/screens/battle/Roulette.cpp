/*
 * Builds a roulette inside a pop-up: a half wheel of coloured sectors, a needle, a Stop button
 * with a halo, and two choices. AddRoulette draws the wheel from the catalog's sector values, then
 * hands those same values and the parts it made to one controller on the root. Later parts are
 * drawn over earlier ones, so the order of the calls matters throughout. The controller is given
 * the address of the catalog's game settings, so the catalog must outlive the pop-up.
 */
#include "content/screens/battle/Roulette.h"

#include "content/kit/PopUp.h"

namespace content {
namespace {

constexpr float kRadius = 370;
constexpr float kHubRadius = 150;

// From green for the least multiplier to red for the greatest.
Color SectorColor(int value, const std::vector<int>& values) {
    // The list must not be empty, as minmax needs an element. The greatest is tested first, so
    // when all values are equal every sector is red. For 2, 3, 5, 3, 2 the twos are green, the
    // five is red and the threes take the reward colour.
    const auto [least, greatest] = std::ranges::minmax(values);
    return value == greatest ? kit::kDanger.face : value == least ? kit::kConfirm.face : kit::kReward.face;
}

// A bar from the hub to the rim, turned counter-clockwise from straight up.
void AddSpoke(SceneObject& wheel, float angle) {
    const Placement bar = At(Vec2(0), {8, kRadius}).PivotedAt(Anchor::Bottom);
    kit::AddBox(wheel, "Spoke", bar, kit::kInk).object().setLocalRotation(Roll(angle));
}

void AddSectors(SceneObject& wheel, const std::vector<int>& values) {
    // The values share the upper half circle, running from right to left. Five of them get 36
    // degrees each: the sectors start at -90, -54, -18, 18 and 54, and their labels stand at -72,
    // -36, 0, 36 and 72.
    const float width = 180 / static_cast<float>(values.size());
    float angle = -90;
    for (const int value : values) {
        const Color color = SectorColor(value, values);
        Image& sector = kit::AddBox(wheel, "Sector", At(Vec2(0), Vec2(2 * kRadius)), color, Shape::kRound);
        sector.setFillKind(FillKind::Radial);
        sector.setFillAmount(width / 360);
        // The sector is a whole disc of which only width / 360 is filled, a tenth for five values.
        // The fill runs clockwise, so the disc is turned to the far edge and fills back to
        // `angle`.
        sector.object().setLocalRotation(Roll(angle + width));
        // The spoke marks the edge shared with the previous sector, which is already drawn, so
        // neither neighbour covers it.
        AddSpoke(wheel, angle);

        const Quat outward = Roll(angle + width / 2);
        // The label's centre is 298 from the wheel's, between the hub at 150 and the rim at 370.
        kit::AddLabel(wheel, "Multiplier", At(outward * kUp * (kRadius - 72), {116, 90}),
                      {.text = fmt::format("x{}", value), .size = 72})
            .object()
            .setLocalRotation(outward);
        angle += width;
    }
}

// Returns the arrow.
UiRect& AddWheel(SceneObject& panel, const std::vector<int>& values) {
    SceneObject& window =
        kit::AddArea(panel, "Wheel", At(Anchor::Top, {0, -530}, {800, 400}).PivotedAt(Anchor::Bottom));
    // The wheel's centre lies on the window's lower edge, so clipping is what turns the full discs
    // into a half wheel. The rim's radius of 382 fits the window's height of 400.
    window.Get<UiRect>()->clipsChildren = true;
    SceneObject& wheel = kit::AddArea(window, "Sectors", At(Anchor::Bottom, Vec2(0), Vec2(0)));
    kit::AddBox(wheel, "Rim", At(Vec2(0), Vec2(2 * kRadius + 24)), kit::kInk, Shape::kRound);
    AddSectors(wheel, values);
    kit::AddBox(wheel, "HubRim", At(Vec2(0), Vec2(2 * kHubRadius + 16)), kit::kInk, Shape::kRound);
    kit::AddBox(wheel, "Hub", At(Vec2(0), Vec2(2 * kHubRadius)), kit::kWell, Shape::kRound);
    // The base hides the cut edge. Like the needle and the coin, it belongs to the panel, since
    // the window would clip it.
    kit::AddBox(panel, "Base", At(Anchor::Top, {0, -534}, {2 * kRadius + 44, 16}), kit::kInk, Shape::kRound);

    // The pivot is 6% up the needle, about 16 of its 270 units, and sits on the wheel's centre, so
    // turning the arrow swings it about the hub.
    const Placement needle = At(Anchor::Top, {0, -530}, {170, 270}).PivotedAt({0.5f, 0.06f});
    Image& arrow = kit::AddIcon(panel, "roulette_arrow", needle);
    kit::AddIcon(panel, "coin", At(Anchor::Top, {0, -530}, Vec2(120)));
    return arrow.uiRect();
}

// A halo behind the button, for the controller to pulse.
Image& AddHalo(SceneObject& panel, const Placement& button) {
    // Only one anchor, the position and the size are taken from the button, so its placement must
    // be pinned to a point, not stretched. The halo shows 18 units on each side, and must be added
    // before the button to lie behind it.
    Image& halo = kit::AddBox(panel, "StopHalo", At(button.anchorMin, button.position, button.size + Vec2(36)), kWhite);
    halo.setShape({.radius = 60, .paint = kit::kGold});
    return halo;
}

// The caption is followed by a coin.
Button& AddChoice(SceneObject& panel, std::string name, const Placement& place, const kit::ButtonLook& look) {
    Button& button = kit::AddButton(panel, std::move(name), place, look);
    kit::AddIcon(kit::FaceOf(button), "coin", At(Anchor::Right, {-62, 0}, Vec2(76)));
    // The coin covers 24 to 100 units from the right edge, so the inset of 112 keeps the caption
    // clear of it.
    kit::CaptionOf(button).uiRect().setPlacement(Inset(124, 0, 112, 0));
    return button;
}

}  // namespace

WinPopUpRouletteController& AddRoulette(SceneObject& popUp, const Catalog& catalog, const std::string& skipKey) {
    SceneObject& root = kit::AddArea(popUp, "Roulette", kWholeParent, false);
    SceneObject& panel = kit::AddTitledPanel(root, "Panel", {920, 1010}, "roulette_title", kit::kReward);
    UiRect& arrow = AddWheel(panel, catalog.roulette.sectorValues);

    constexpr Placement kStop = At(Anchor::Bottom, {0, 225}, {520, 170});
    Image& halo = AddHalo(panel, kStop);
    Button& stop = kit::AddButton(panel, "RouletteStop", kStop, {.tone = kit::kDanger, .key = "roulette_stop"});
    // Stop reaches from 140 to 310 above the panel's bottom and so overlaps both choices, Take
    // from 225 and Skip up to 197. It therefore vanishes with its halo as soon as it can't be
    // pressed.
    stop.stateChanged.Bind([&stop, &halo] {
        stop.object().SetActive(stop.interactable());
        halo.setEnabled(stop.interactable());
    });
    Button& take = AddChoice(panel, "RouletteTake", At(Anchor::Bottom, {0, 300}, {700, 150}),
                             {.tone = kit::kConfirm, .icon = "video", .text = "0", .textSize = 64});
    Button& skip = AddChoice(panel, "RouletteSkip", At(Anchor::Bottom, {0, 132}, {700, 130}),
                             {.icon = "arrow_right", .text = "0", .textSize = 52});

    return root.Add<WinPopUpRouletteController>(
        WinPopUpRouletteControllerFields{._gameSettings = &catalog.game,
                                         ._arrowSpeed = catalog.roulette.arrowSpeed,
                                         ._sectorValues = catalog.roulette.sectorValues,
                                         ._arrow = arrow,
                                         ._stopButton = stop,
                                         ._stopButtonImage = halo,
                                         ._stopButtonHighlightDuration = 0.5f,
                                         ._takeButton = take,
                                         ._takeString = {"roulette_take"},
                                         ._takeText = kit::CaptionOf(take),
                                         ._skipButton = skip,
                                         ._skipString = {skipKey},
                                         ._skipText = kit::CaptionOf(skip)});
}

}  // namespace content
