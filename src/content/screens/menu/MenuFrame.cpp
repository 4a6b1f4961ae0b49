/*
 * Builds what surrounds the menu's screens: a bar of three tabs along the bottom, with wallpaper
 * behind it, and a strip with the two currency amounts. Each function lays out its scene objects
 * and then attaches a controller, handing it the buttons or the number labels it works with. Both
 * roots are created inactive, so nothing here shows until other code activates them.
 */
#include "content/screens/menu/MenuFrame.h"

#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

namespace {

constexpr float kBarHeight = 230;

// Faint emblems in staggered rows, enough of them for a 9:20 phone and for a 16:9 window.
void AddWallpaper(SceneObject& parent) {
    constexpr float kSpacing = 340;
    constexpr const char* kEmblems[] = {"castle", "sword", "crown", "bow"};

    SceneObject& paper =
        AddGradient(parent, "Wallpaper", kWholeParent, Color::Hex(0x4a90e2), Color::Hex(0x263c7c)).object();
    for (int row = -4; row <= 4; ++row) {
        for (int column = -5; column <= 5; ++column) {
            // Odd rows are shifted by half a spacing: row 0 has emblems at x 0 and 340, row 1 at
            // 170 and 510. The bit test holds for negative rows too, since -3 & 1 is 1.
            const Vec2 place = Vec2(2 * column + (row & 1), 2 * row) * Vec2(kSpacing / 2, kSpacing * 0.42f);
            // The mask keeps the index from 0 to 3 even below zero: column -5 in row -4 gives -13
            // & 3, which is 3.
            Image& emblem = AddIcon(paper, kEmblems[(column + 2 * row) & 3], At(place, Vec2(130)));
            emblem.setColor(kWhite.WithAlpha(0.06f));
            emblem.object().setLocalRotation(Roll(12));
        }
    }
}

Button& AddTab(SceneObject& bar, std::string name, float x, const std::string& icon, const std::string& key) {
    // Centred in the bar's height: 190 of 230 units, with 20 left above and below.
    Button& tab = AddButton(bar, std::move(name), At(Anchor::Bottom, {x, kBarHeight / 2}, {326, 190}));
    AddIcon(FaceOf(tab), icon, At({0, 27}, Vec2(100)));
    AddLabel(FaceOf(tab), "Caption", Across(Anchor::Bottom, 32, 56, 14), {.key = key, .size = 44});
    return tab;
}

}  // namespace

BottomMenuController& AddBottomBar(SceneObject& parent) {
    SceneObject& root = AddArea(parent, "BottomBar", kWholeParent, false);
    AddWallpaper(root);

    SceneObject& safeArea = AddSafeArea(root);
    // It reaches as far below the safe area as into it, so that no wallpaper shows beneath.
    AddBox(safeArea, "Bar", Across(Anchor::Bottom, 0, 2 * kBarHeight, -kBarHeight), kInk);
    return root.Add<BottomMenuController>(
        BottomMenuControllerFields{._castleButton = AddTab(safeArea, "CastleTab", -344, "castle", "menu_castle"),
                                   ._lordButton = AddTab(safeArea, "LordTab", 0, "crown", "menu_lord"),
                                   ._heroesButton = AddTab(safeArea, "HeroesTab", 344, "heroes", "menu_heroes")});
}

CurrencyInfoController& AddWallet(SceneObject& parent) {
    SceneObject& wallet = AddColumn(parent, "Wallet", false);
    return wallet.Add<CurrencyInfoController>(CurrencyInfoControllerFields{
        ._coinsValue = AddAmount(wallet, "Coins", At(Anchor::TopRight, {-444, -84}, {290, 76}), "coin").value,
        ._diamondsValue =
            AddAmount(wallet, "Diamonds", At(Anchor::TopRight, {-156, -84}, {244, 76}), "diamond").value});
}

}  // namespace content
