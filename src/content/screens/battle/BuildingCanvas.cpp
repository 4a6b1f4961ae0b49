#include "content/screens/battle/BuildingCanvas.h"

#include "content/kit/Appearance.h"
#include "content/kit/Controls.h"
#include "content/screens/battle/OfferFader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/PressRelay.h"
#include "game/controllers/hud/ProductionButtonController.h"
#include "game/settings/BuildingSettings.h"

namespace content {
namespace {

// The build button hovers over its plot. The others are smaller, so that the building stays in view.
constexpr Placement kOverPlot = At({0, 2}, Vec2(96));
constexpr float kButtonSide = 92;
constexpr float kBesideMiddle = 82;
constexpr int kCostsInARow = 2;

// On the building's own front, so that each button reads as its building's, and above the foot, where the hero and the
// fighting stand. `side` is -1 or 1 for one of two buttons, and 0 for a button that is alone.
Placement OnFront(float side) {
    return At({side * kBesideMiddle, 40}, Vec2(kButtonSide));
}

// What the building is, or what it yields.
std::string IconOf(BuildingType type) {
    static constexpr std::array kIcons{"castle", "tower", "wall", "gate", "food", "sword", "bow", "wood", "stone"};
    return kIcons.at(static_cast<std::size_t>(type));
}

// Hangs beneath a button: in a row where there is room, or else in a column.
CostController& AddCost(SceneObject& parent, int columns) {
    const Placement beneath = At(Anchor::Bottom, {0, 11}, Vec2(0)).PivotedAt(Anchor::Top);
    const GridFields cells{._cellSize = {72, 36}, ._spacing = {0, 0}, ._padding = {6, 4}, ._columnCount = columns};
    SceneObject& pill = kit::AddGrid(parent, "Cost", beneath, cells).object();
    pill.Add<Image>(ImageFields{._color = kit::kShade, ._shape = {.radius = 19}});
    pill.Add<CanvasGroup>();

    CostControllerFields fields{._inactiveColor = kit::kShortfall};
    for (std::size_t i = 0; i < fields._roots.size(); ++i) {
        SceneObject& slot = kit::AddArea(pill, "Slot", {}, false);
        slot.Add<kit::Appearance>();
        fields._roots[i] = slot;
        fields._icons[i] = kit::AddIcon(slot, kit::kResourceIcons[i], At(Anchor::Left, {17, 0}, Vec2(34)));
        fields._values[i] = kit::AddLabel(slot, "Amount", Inset(34, -2, 0, -2), {.size = 34});
    }
    return pill.Add<CostController>(fields);
}

// The three buttons share a place and a price, which follow whichever of them shows.
void ArrangeConstructionPanel(const BuildingControllerFields& building, bool sharesRoom) {
    const auto shows = [](const Handle<Button>& button) { return button->object().active(); };
    SceneObject& price = building._costController->object();
    SceneObject& panel = *price.parent();

    const bool onPlot = shows(building._buildButton);
    panel.Get<UiRect>()->setPlacement(onPlot ? kOverPlot : OnFront(sharesRoom ? 1 : 0));
    price.Get<Grid>()->setColumnCount(kCostsInARow);

    // Most upgrades are out of reach for most of a battle, and should not crowd it meanwhile.
    const bool dormant = shows(building._upgradeButton) && !building._upgradeButton->interactable();
    const float scale = dormant ? 0.74f : 1;
    panel.setLocalScale(Vec3(scale));
    price.setLocalScale(Vec3(1 / scale));
}

void AddConstructionPanel(Floater& offers, bool sharesRoom, BuildingControllerFields& fields) {
    SceneObject& panel = kit::AddArea(offers.object(), "Construction", kOverPlot);
    const auto add = [&panel](std::string name, kit::Tone tone, std::string icon) -> Button& {
        Button& button = kit::AddButton(panel, std::move(name), kWholeParent, {.tone = tone, .icon = std::move(icon)});
        button.object().SetActive(false);
        return button;
    };
    fields._costController = AddCost(panel, kCostsInARow);
    fields._buildButton = add("Build", kit::kConfirm, IconOf(fields._type));
    const Image& hammer =
        kit::AddIcon(kit::FaceOf(*fields._buildButton), "hammer", At(Anchor::TopRight, Vec2(0), Vec2(58)));
    panel.Get<UiRect>()->setSize(Vec2(kButtonSide));
    fields._upgradeButton = add("Upgrade", kit::kNavigate, "upgrade");
    fields._repairButton = add("Repair", kit::kConfirm, "repair");

    const auto arrange = [fields, sharesRoom] { ArrangeConstructionPanel(fields, sharesRoom); };
    for (SceneObject* object :
         {&panel, &fields._buildButton->object(), &fields._upgradeButton->object(), &fields._repairButton->object()}) {
        auto& appearance = object->Add<kit::Appearance>();
        appearance.shown.Bind(arrange);
        appearance.hidden.Bind(arrange);
    }
    fields._upgradeButton->stateChanged.Bind(arrange);
    // Each shows whole, with the hammer that reaches out of the build button's corner, and the price beneath.
    for (const Handle<Button>& button : {fields._buildButton, fields._upgradeButton, fields._repairButton})
        offers.AddPart(button->uiRect());
    offers.AddPart(hammer.uiRect());
    offers.AddPart(*fields._costController->object().Get<UiRect>());
    // A finger that the tutorial's hand leads to the price presses the button above it.
    fields._costController->object().Add<PressRelay>(
        std::vector<Handle<Control>>{fields._buildButton, fields._upgradeButton, fields._repairButton});
    panel.Add<OfferFader>(
        OfferFaderFields{._buttons = {fields._buildButton, fields._upgradeButton, fields._repairButton},
                         ._plotButton = fields._buildButton});
}

ProductionButtonController& AddProductionButton(Floater& offers, int index, const std::string& icon) {
    Button& button = kit::AddButton(offers.object(), fmt::format("Produce{}", index), OnFront(index == 0 ? -1 : 1),
                                    {.tone = kit::kReward, .icon = icon});
    SceneObject& object = button.object();
    object.SetActive(false);

    Image& filler = kit::AddBox(kit::FaceOf(button), "Progress", kWholeParent, kit::kConfirm.face, 23);
    filler.object().SetSiblingIndex(0);
    filler.setFillKind(FillKind::Radial);
    filler.setFillAmount(0);
    Image& infinity = kit::AddIcon(object, "infinity", At(Anchor::Top, {0, -2}, Vec2(60)));
    infinity.object().SetActive(false);
    infinity.object().Add<kit::Appearance>();
    object.Add<kit::Appearance>();
    CostController& cost = AddCost(object, kCostsInARow);
    cost.object().Add<PressRelay>(std::vector<Handle<Control>>{button});
    for (UiRect* part : {&button.uiRect(), &infinity.uiRect(), cost.object().Get<UiRect>().get()})
        offers.AddPart(*part);
    object.Add<OfferFader>(OfferFaderFields{._buttons = {button}, ._progress = filler, ._mark = infinity});

    return object.Add<ProductionButtonController>(ProductionButtonControllerFields{
        ._button = button, ._filler = filler, ._infinity = infinity, ._costController = cost});
}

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
    // The offers follow the same point from a canvas of their own, so that what rises from any building passes beneath
    // them.
    SceneObject& offers =
        kit::AddArea(kit::AddCanvas(building, "OffersCanvas", kit::Layer::Offers), "Offers", At(Vec2(0), Vec2(0)));
    Floater& floater = offers.Add<Floater>(*fields._canvasRoot);

    const std::vector<std::string> icons = ProductionIcons(fields);
    AddConstructionPanel(floater, !icons.empty(), fields);
    for (int index = 0; const std::string& icon : icons)
        fields._productionButtons.emplace_back(AddProductionButton(floater, index++, icon));

    // The offers are measured again whenever a part or an amount shows or hides, or a dormant upgrade shrinks.
    for (const auto& appearance : offers.GetAllInTree<kit::Appearance>(Search::IncludeInactive)) {
        appearance->shown.Bind([&floater] { floater.Changed(); });
        appearance->hidden.Bind([&floater] { floater.Changed(); });
    }
    fields._upgradeButton->stateChanged.Bind([&floater] { floater.Changed(); });
}

}  // namespace content
