/*
 * Builds the buttons that hang over a building and leaves their handles in the caller's fields.
 * AddBuildingCanvas first works out which units the building can produce, since that decides where
 * the construction panel goes and how its price is laid out. Build, upgrade and repair share one
 * place and one price, while a production button carries its own. All of these buttons start
 * inactive, so nothing shows until one is activated.
 */
#include "content/screens/BuildingCanvas.h"

#include "content/kit/Appearance.h"
#include "content/kit/Controls.h"
#include "engine/ui/Canvas.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/settings/BuildingSettings.h"

namespace content {
namespace {

constexpr Vec2 kButtonSize{108};
constexpr float kButtonHeight = 56;
// A building that produces units has two buttons side by side, this far from its middle.
constexpr float kBesideMiddle = 60;

// Hangs beneath a button: in a row where there is room, or else in a column.
CostController& AddCost(SceneObject& parent, int columns) {
    const Placement beneath = At(Anchor::Bottom, {0, -6}, Vec2(0)).PivotedAt(Anchor::Top);
    // One column is 92 + 2 × 8 = 108 wide, the same as a button, so prices of neighbouring buttons
    // do not collide.
    const GridFields cells{._cellSize = {92, 40}, ._spacing = {2, 0}, ._padding = {8, 5}, ._columnCount = columns};
    SceneObject& pill = kit::AddGrid(parent, "Cost", beneath, cells).object();
    pill.Add<Image>(ImageFields{._color = kit::kShade, ._shape = {.radius = 25}});

    CostControllerFields fields{._inactiveColor = kit::kShortfall};
    // The length of _roots sets the count, so _icons, _values and kResourceIcons must each hold at
    // least as many entries.
    for (std::size_t i = 0; i < fields._roots.size(); ++i) {
        SceneObject& slot = kit::AddArea(pill, "Slot", {}, false);
        fields._roots[i] = slot;
        fields._icons[i] = kit::AddIcon(slot, kit::kResourceIcons[i], At(Anchor::Left, {21, 0}, Vec2(40)));
        fields._values[i] = kit::AddLabel(slot, "Amount", Inset(42, 0, 2, 0), {.size = 35});
    }
    return pill.Add<CostController>(fields);
}

void AddConstructionPanel(SceneObject& root, bool sharesRoom, BuildingControllerFields& fields) {
    // Moved aside, the panel is 120 from the first production button, which leaves 12 between two
    // buttons 108 wide.
    const Vec2 centre(sharesRoom ? kBesideMiddle : 0, kButtonHeight);
    SceneObject& panel = kit::AddArea(root, "Construction", At(centre, kButtonSize));
    fields._costController = AddCost(panel, sharesRoom ? 1 : 3);
    fields._buildButton = kit::AddButton(panel, "Build", kWholeParent, {.tone = kit::kConfirm, .icon = "hammer"});
    fields._upgradeButton = kit::AddButton(panel, "Upgrade", kWholeParent, {.tone = kit::kNavigate, .icon = "upgrade"});
    fields._repairButton = kit::AddButton(panel, "Repair", kWholeParent, {.tone = kit::kReward, .icon = "repair"});

    // The price is kept up to date at all times, but means nothing without a button.
    const std::array buttons{fields._buildButton, fields._upgradeButton, fields._repairButton};
    // The bindings outlive this call, so the button handles are copied, and the reference is to
    // the price's scene object rather than to anything local.
    const auto showPriceWithButton = [buttons, &price = fields._costController->object()] {
        price.SetActive(std::ranges::any_of(buttons, [](auto button) { return button->object().active(); }));
    };
    for (const Handle<Button>& button : buttons) {
        button->object().SetActive(false);
        auto& appearance = button->object().Add<kit::Appearance>();
        appearance.shown.Bind(showPriceWithButton);
        appearance.hidden.Bind(showPriceWithButton);
    }
    // No button is active yet, so this hides the price at the start; the bindings answer only to
    // later changes.
    showPriceWithButton();
}

ProductionButtonController& AddProductionButton(SceneObject& root, int index, const std::string& icon) {
    const Placement place = At({index == 0 ? -kBesideMiddle : kBesideMiddle, kButtonHeight}, kButtonSize);
    Button& button = kit::AddButton(root, fmt::format("Produce{}", index), place, {.tone = kit::kReward, .icon = icon});
    SceneObject& object = button.object();
    object.SetActive(false);

    Image& filler = kit::AddBox(kit::FaceOf(button), "Progress", kWholeParent, kit::kConfirm.face, 27);
    // As the face's first child, the progress lies behind whatever else the face holds.
    filler.object().SetSiblingIndex(0);
    filler.setFillKind(FillKind::Radial);
    filler.setFillAmount(0);
    Image& infinity = kit::AddIcon(object, "infinity", At(Anchor::Top, {0, 12}, Vec2(66)));
    infinity.object().SetActive(false);

    // This price is a child of the button itself and so disappears with it, without callbacks like
    // those of the construction panel.
    return object.Add<ProductionButtonController>(ProductionButtonControllerFields{
        ._button = button, ._filler = filler, ._infinity = infinity, ._costController = AddCost(object, 1)});
}

// Reads _type and _buildingSettings, which must be set beforehand. The list is only ever
// shortened: an archery with one production setting gets just the bow, a castle with two still
// gets one icon, and a building with none gets an empty list, which centres its construction
// panel.
std::vector<std::string> ProductionIcons(const BuildingControllerFields& building) {
    std::vector<std::string> icons{"sword", "pike"};
    if (building._type == BuildingType::Archery) icons = {"bow", "crossbow"};
    if (building._type == BuildingType::Castle) icons = {"general"};
    icons.resize(std::min(icons.size(), building._buildingSettings->soldierProductionSettings.size()));
    return icons;
}

}  // namespace

void AddBuildingCanvas(SceneObject& building, BuildingControllerFields& fields) {
    SceneObject& canvas = kit::AddCanvas(building, "Canvas", kit::Layer::Buildings);
    SceneObject& root = kit::AddArea(canvas, "Buttons", At(Vec2(0), Vec2(0)));
    fields._canvas = canvas.Get<Canvas>();
    fields._canvasRoot = root.Get<UiRect>();

    const std::vector<std::string> icons = ProductionIcons(fields);
    AddConstructionPanel(root, !icons.empty(), fields);
    // Buttons are appended in icon order, so an index in _productionButtons matches the icon's
    // index only if the vector came in empty.
    for (int index = 0; const std::string& icon : icons) {
        fields._productionButtons.emplace_back(AddProductionButton(root, index++, icon));
    }
}

}  // namespace content
