/*
 * Assembles the opening panel in layers, from back to front: the live stronghold view, two shades
 * that darken its top and foot, then the title and the buttons. The controller sits on the panel
 * itself and receives the three buttons. The catalog must outlive the panel, since the stronghold
 * view keeps a reference to it.
 */
#include "content/screens/menu/StartPanel.h"

#include "content/Identity.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/StrongholdView.h"

namespace content {

using namespace kit;

namespace {

void AddTitle(SceneObject& column) {
    SceneObject& title = AddArea(column, "Title", At(Anchor::Top, {0, -330}, {1000, 220}));
    AddIcon(title, "crown", At({0, 150}, Vec2(190)));
    // The same text in a darker colour, 14 units lower. It is added before the golden name so that
    // it lies behind it.
    AddLabel(title, "Shadow", Inset(0, -14, 0, 14), {.text = kProductName, .size = 172, .color = kReward.lip});
    AddLabel(title, "Name", kWholeParent, {.text = kProductName, .size = 172, .color = kGold});
    AddLabel(title, "Motto", At({0, -140}, {900, 70}), {.key = "menu_motto", .size = 52});
}

}  // namespace

MainMenuController& AddStartPanel(SceneObject& parent, const Catalog& catalog) {
    SceneObject& panel = AddArea(parent, "StartPanel");
    panel.AddChild("Stronghold").Add<StrongholdView>(catalog);
    // Centred half its height inside the edge, so it starts right at the top and fades out 660
    // units below. The foot shade mirrors this over 600 units.
    AddGradient(panel, "TopShade", Across(Anchor::Top, -330, 660), kNavigate.lip.WithAlpha(0.9f),
                kNavigate.lip.WithAlpha(0));
    AddGradient(panel, "FootShade", Across(Anchor::Bottom, 300, 600), kInk.WithAlpha(0), kInk.WithAlpha(0.85f));

    SceneObject& screen = AddSafeArea(panel);
    SceneObject& column = AddColumn(screen, "Column");
    AddTitle(column);
    // The settings button hangs on the safe area, not on the column, so on a wide window it stays
    // in the corner of the screen.
    return panel.Add<MainMenuController>(MainMenuControllerFields{
        ._campaignButton = AddButton(column, "Campaign", At(Anchor::Bottom, {0, 390}, {680, 180}),
                                     {.tone = kConfirm, .icon = "sword", .key = "menu_campaign"}),
        ._endlessModeButton = AddButton(column, "Endless", At(Anchor::Bottom, {0, 195}, {680, 150}),
                                        {.tone = kReward, .icon = "infinity", .key = "menu_endless"}),
        ._settingsButton =
            AddButton(screen, "Settings", At(Anchor::TopRight, {-92, -90}, Vec2(120)), {.icon = "settings"})});
}

}  // namespace content
